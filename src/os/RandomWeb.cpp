// The browser's C library draws another sequence from rand() than glibc's: the demo, the
// replays and the golden pictures hold only with glibc's. This is its default generator (the
// additive one of 34 words, "TYPE_3"), seeded as glibc seeds it; an unseeded start is srand(1).

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int degree = 31;
constexpr int separation = 3;

struct Additive {
    std::int32_t words[degree];
    int front = separation;
    int rear = 0;

    explicit Additive(unsigned int seed) { sow(seed); }

    void sow(unsigned int seed)
    {
        // Seed 0 would fill the table with zeros.
        std::int32_t word = seed == 0 ? 1 : static_cast<std::int32_t>(seed);
        words[0] = word;
        for (int index = 1; index < degree; ++index) {
            // 16807 * word % 2147483647, without overflow (Schrage's method).
            const std::int32_t high = word / 127773;
            const std::int32_t low = word % 127773;
            word = 16807 * low - 2836 * high;
            if (word < 0)
                word += 2147483647;
            words[index] = word;
        }
        front = separation;
        rear = 0;
        for (int discarded = 0; discarded < 10 * degree; ++discarded)
            next();
    }

    int next()
    {
        const std::uint32_t sum = static_cast<std::uint32_t>(words[front]) + static_cast<std::uint32_t>(words[rear]);
        words[front] = static_cast<std::int32_t>(sum);
        front = (front + 1) % degree;
        rear = (rear + 1) % degree;
        return static_cast<int>(sum >> 1);
    }
};

Additive& generator()
{
    static Additive additive(1);
    return additive;
}

} // namespace

extern "C" {

void srand(unsigned int seed)
{
    generator().sow(seed);
}

int rand(void)
{
    return generator().next();
}

} // extern "C"
