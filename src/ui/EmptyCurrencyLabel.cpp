#include "ui/EmptyCurrencyLabel.h"
