#include "engine/core/Log.hpp"

int main() {
    engine::Log::Info("[Main] starting");
    return 0;
}
