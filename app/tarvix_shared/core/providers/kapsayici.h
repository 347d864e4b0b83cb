#pragma once

#include <QObject>

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tarvix {

class Kapsayici;

template <typename T>
concept KapsayiciIleKurulur = std::constructible_from<T, Kapsayici &>;

// A service that picks its own implementation (an interface with several) says so with
// `static std::unique_ptr<T> olustur(Kapsayici &)`.
template <typename T>
concept KendiniOlusturur = requires(Kapsayici &k) {
    { T::olustur(k) } -> std::convertible_to<std::unique_ptr<T>>;
};

// The one container of the process: owns the process-wide services, each made on first use
// (by T::olustur, or with the container when its constructor takes one, so it can reach the
// services it needs) and kept until the container goes, in reverse order of creation.
class Kapsayici : public QObject {
    Q_OBJECT
public:
    explicit Kapsayici(QObject *ust = nullptr) : QObject(ust) {}
    ~Kapsayici() override {
        while (!sira_.empty())
            sira_.pop_back();
        hizmetler_.clear();
    }

    template <typename T> T &al() {
        if (auto it = hizmetler_.find(typeid(T)); it != hizmetler_.end())
            return *static_cast<T *>(it->second);
        if constexpr (KendiniOlusturur<T>)
            return koy<T>(T::olustur(*this));
        else if constexpr (KapsayiciIleKurulur<T>)
            return koy(std::make_unique<T>(*this));
        else
            return koy(std::make_unique<T>());
    }

    template <typename T> bool var() const { return hizmetler_.contains(typeid(T)); }

    // Puts a ready service in place, e.g. a test double or a store chosen at start. Only before
    // the service is first used.
    template <typename T> T &koy(std::unique_ptr<T> hizmet) {
        T *ham = hizmet.get();
        Q_ASSERT(!var<T>());
        sira_.push_back(std::make_unique<Tutucu<T>>(std::move(hizmet)));
        hizmetler_.emplace(typeid(T), ham);
        return *ham;
    }

private:
    struct TutucuTaban {
        virtual ~TutucuTaban() = default;
    };
    template <typename T> struct Tutucu final : TutucuTaban {
        explicit Tutucu(std::unique_ptr<T> h) : hizmet(std::move(h)) {}
        std::unique_ptr<T> hizmet;
    };

    std::unordered_map<std::type_index, void *> hizmetler_;
    std::vector<std::unique_ptr<TutucuTaban>> sira_;
};

} // namespace tarvix
