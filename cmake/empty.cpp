// The shared library is made wholly from the engine archive; CMake needs one
// source of its own for the target.
