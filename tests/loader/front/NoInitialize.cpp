// A front end without the "Initialize" export, for the loader's tests.
extern "C" void Terminate() {}
