// The balance tool's play simulation, compiled into this test program so that the pacing of the shipped
// tables is checked with every test run.
#include "tools/balance/PlaySimulation.cpp"
