#pragma once

#include <QObject>

namespace tarvix {

// How the assistant asks the shell, which it may not include, to show its panel: the shell
// listens to the session's one and opens its right-hand region on the assistant.
class AsistanPaneliAcici : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    AsistanPaneliAcici() = default;

    void ac() { Q_EMIT acIstendi(); }

Q_SIGNALS:
    void acIstendi();
};

} // namespace tarvix
