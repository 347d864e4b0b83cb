#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace tarvix {

// Where a channel that is not connected is set up: the company's sales channels' settings.
inline const QString kEticaretAyarlariRotasi = QStringLiteral("/ayarlar/e-ticaret");

// Which sales channels are connected, by their menu entry's key, as the top bar's summary last
// said ("mp_baglanti"): the one table the sidebar marks its channel entries from, handed here by
// the shell so that a module's screens (the marketplace's channel strip) show the same state
// without reaching into the shell. Empty until the summary has been read.
class KanalBaglantilari : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    KanalBaglantilari() = default;

    // None when the summary names no such entry (or has not come yet).
    std::optional<bool> bagli(const QString &menuAnahtari) const;
    void ayarla(QHash<QString, bool> bagli);

Q_SIGNALS:
    void degisti();

private:
    QHash<QString, bool> bagli_;
};

} // namespace tarvix
