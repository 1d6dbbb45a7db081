// A shared library that loads but offers none of the module's exports.
extern "C" int zentro_host_test_unrelated() {
    return 1;
}
