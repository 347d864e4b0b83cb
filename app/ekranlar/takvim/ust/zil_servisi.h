#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;

// What the reminder bell needs of the reminder service: whether it runs (the bell exists only
// then), an immediate poll, opening a reminder's event, and the requests to open the bell's panel
// (the tray's item, the notification window's show-all).
class ZilServisi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static std::unique_ptr<ZilServisi> olustur(Kapsayici &oturum);

    bool var() const { return var_; }
    void varAyarla(bool var);

    std::function<void()> hemenYokla{};
    // The event of a reminder, on its day ("" when it has none).
    std::function<void(qint64 etkinlikId, const QString &gun)> etkinligiAc{};

Q_SIGNALS:
    void varDegisti();
    void acIstegi();

private:
    bool var_ = false;
};

} // namespace tarvix
