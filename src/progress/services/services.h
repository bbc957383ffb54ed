#pragma once

// Makes the shared screens and services ahead of time, so that their first use does not stall a frame.
class Services {
public:
    // The popup and the input blocker.
    static void InitializeEssentialServices();
    static void InitializeAllServices();
};
