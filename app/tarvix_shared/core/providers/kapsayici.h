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

// A service whose data belongs to the signed-in user says so with
// `static constexpr bool kOturumaAit = true;`: a session's container makes its own.
template <typename T>
concept OturumaAit = requires {
    requires T::kOturumaAit;
};

// The one container of the process: owns the process-wide services, each made on first use
// (by T::olustur, or with the container when its constructor takes one, so it can reach the
// services it needs) and kept until the container goes, in reverse order of creation.
//
// A session's container is made over the process's one at sign-in and dropped at sign-out: it
// makes and owns the services that belong to the signed-in user (OturumaAit, or put in with
// koy) and hands out the process's for everything else. What it owns thus goes with the session,
// and the next user starts with none of it.
class Kapsayici : public QObject {
    Q_OBJECT
public:
    explicit Kapsayici(QObject *ust = nullptr) : QObject(ust) {}
    // A session's container over the process's one, which must outlive it.
    Kapsayici(Kapsayici &surec, QObject *ust) : QObject(ust), surec_(&surec) {}
    ~Kapsayici() override {
        while (!sira_.empty())
            sira_.pop_back();
        hizmetler_.clear();
    }

    template <typename T> T &al() {
        if (auto it = hizmetler_.find(typeid(T)); it != hizmetler_.end())
            return *static_cast<T *>(it->second);
        if constexpr (!OturumaAit<T>)
            if (surec_)
                return surec_->al<T>();
        if constexpr (KendiniOlusturur<T>)
            return koy<T>(T::olustur(*this));
        else if constexpr (KapsayiciIleKurulur<T>)
            return koy(std::make_unique<T>(*this));
        else
            return koy(std::make_unique<T>());
    }

    template <typename T> bool var() const {
        return hizmetler_.contains(typeid(T)) || (surec_ && surec_->var<T>());
    }

    // The service if it is there already (here or in the process's container), else null.
    template <typename T> T *bul() const {
        if (auto it = hizmetler_.find(typeid(T)); it != hizmetler_.end())
            return static_cast<T *>(it->second);
        return surec_ ? surec_->bul<T>() : nullptr;
    }

    // The process's container under a session's one; null for the process's own.
    Kapsayici *surec() const { return surec_; }

    // Puts a ready service in place, e.g. a test double or a store chosen at start. Only before
    // the service is first used.
    template <typename T> T &koy(std::unique_ptr<T> hizmet) {
        T *ham = hizmet.get();
        Q_ASSERT(!hizmetler_.contains(typeid(T)));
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

    Kapsayici *surec_ = nullptr;
    std::unordered_map<std::type_index, void *> hizmetler_;
    std::vector<std::unique_ptr<TutucuTaban>> sira_;
};

} // namespace tarvix
