/*
 * Makes the probes' members known by name, so that the tests' JSON can set and wire them, and
 * writes their hooks down.
 */
#include "probe.h"

#include "engine/reflection/describe.h"

REGISTER_TYPE(Probe) {
    FIELD(number);
    FIELD(other);
    FIELD(objects);
    FIELD(onNumber);
    FIELD(notesFrames);
    METHOD(Add);
    METHOD(Note);
}

REGISTER_TYPE(EarlyProbe) {
    BASE(Probe);
    PRIORITY(-1);
}

void Probe::Note(const std::string& what) {
    // Written before onHook runs, so the line stays even if onHook throws.
    Static<Journal>().lines.push_back(Owner().Name() + "." + what);
    onHook(what);
}

void Probe::NoteFrame(const char* what) {
    if (notesFrames) Note(what);
}
