#include "engine/testing/LogCapture.hpp"
