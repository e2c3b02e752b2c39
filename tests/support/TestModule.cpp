// A module that the module tests load under the framework's module names
// (PMuCore, MuString), to see it found by name. It needs no content.
int MuTestModuleMarker() { return 1; }
