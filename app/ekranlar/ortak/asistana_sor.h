#pragma once

#include <QString>

#include <functional>

namespace tarvix {

class Kapsayici;

// Hands a question to the assistant chat without linking it: the assistant puts the session's
// service in place (its registration's oturumHizmetleri), a test its own. Without one nothing
// can be asked, and the screens hide their "ask the assistant" controls.
class AsistanaSor {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYok = QStringLiteral("Zelpa AI bu oturumda kullanılamıyor.");

    // Opens the assistant's panel and sends the text; false when the assistant is still answering
    // an earlier question, and the text is dropped.
    using Gonder = std::function<bool(const QString &soru)>;

    AsistanaSor() = default;
    explicit AsistanaSor(Gonder gonder) : gonder_(std::move(gonder)) {}

    bool var() const { return bool(gonder_); }
    bool gonder(const QString &soru) const { return gonder_ ? gonder_(soru) : false; }

private:
    Gonder gonder_;
};

// The session's assistant service.
AsistanaSor &asistanaSor(Kapsayici &oturum);

} // namespace tarvix
