// The checkout's money: every scanned item costs 5; the child hands over notes until they cover the
// price, and the till gives back what was paid over it. The display counts down what is still due
// as each given note reaches the till.
#pragma once

#include <algorithm>

namespace game {

class CheckoutTill {
public:
    static constexpr int kItemPrice = 5;

    void Scan() { cost_ += kItemPrice; }
    // Takes a note worth `value`; true when this note covers the price. Once paid, takes nothing more.
    bool Give(int value) {
        if (isEnough_) return false;
        given_ += value;
        isEnough_ = given_ >= cost_;
        return isEnough_;
    }
    // A given note reached the till.
    void Land(int value) { landed_ += value; }
    // The price less the notes in the till so far, never below 0.
    int Due() const { return std::max(0, cost_ - landed_); }
    int cost() const { return cost_; }
    int given() const { return given_; }
    bool isEnough() const { return isEnough_; }
    // What comes back once paid.
    int Change() const { return given_ - cost_; }

private:
    int cost_ = 0;
    int given_ = 0;
    int landed_ = 0;
    bool isEnough_ = false;
};

}  // namespace game
