#pragma once

// Which of a block's three colours a command sets.
enum class ColorRole {
    Back,
    Text,
    Border,
};
