// The table generator's code, compiled into this test program so that the shipped tables can be compared
// with a fresh generation.
#include "tools/balance/BalanceTables.cpp"
