#include "ui/widgets/EmptyCurrencyLabel.h"
