#pragma once
// The player's gender as the profile and the name lists know it.
enum UGender : int {
    UGender_None = 0,
    UGender_Male = 1,
    UGender_Female = 2,
};
