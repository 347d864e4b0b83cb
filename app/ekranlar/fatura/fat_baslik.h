#pragma once

// The furniture every invoice screen shares: the module header with its tabs and counts, the card
// shown while a screen loads or after its data failed, and the band of the limited view.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/kit/dpx_modul_baslik.h"

#include <QRgb>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class FatBilgiKarti;

// A count with "." between thousands: 1234 → "1.234".
QString fatAdet(qint64 n);

// The queue badge's colour: red with an error, amber with items to check, none otherwise (and
// without counters).
std::optional<QRgb> fatKuyrukRozetRengi(const std::optional<FatKuyrukSayac> &sayac);

// The module's tabs in their order for an active key; "Oluştur" only with the create right. The
// approval tab carries the plain count, the queue tab the badge of "acik" + "hata".
QList<DpxSekme> fatModulSekmeleri(const std::optional<qint64> &onay,
                                  const std::optional<FatKuyrukSayac> &kuyruk, bool kes);
// The header's icon and title for an active key ("genel"'s for an unknown one).
std::pair<Ikon, QString> fatModulBasligi(const QString &aktif);

// The invoice module's header. It follows the approval counter and, unless the queue screen
// passes its own counters (aktif "kuyruk"), the queue counter; a failed counter counts as missing.
class FatModulBaslik : public DpxModulBaslik {
    Q_OBJECT
public:
    struct Ayar {
        QString aktif{};
        QString aciklama{};
        QList<QWidget *> eylemler{};
        FatIzinler izinler{};
        std::optional<FatKuyrukSayac> kuyrukSayac{}; // the queue screen's own
    };

    FatModulBaslik(Kapsayici &kapsayici, Ayar ayar, QWidget *ust = nullptr);
    ~FatModulBaslik() override;

    // The permission block changed (the list's first page came).
    void izinleriAyarla(const FatIzinler &izinler);

private:
    void sekmeleriYenile();

    struct Izlemeler;
    Kapsayici &kapsayici_;
    Ayar ayar_;
    std::unique_ptr<Izlemeler> izleme_;
};

// What an invoice screen shows instead of its content: a spinner while it loads (no error), or
// the card for the error with its ways out.
class FatDurumKarti : public QWidget {
    Q_OBJECT
public:
    FatDurumKarti(std::exception_ptr hata, std::function<void()> tekrarDene, QString webYolu,
                  QWidget *ust = nullptr);
    // Null while loading.
    FatBilgiKarti *kart() const { return kart_; }

private:
    FatBilgiKarti *kart_ = nullptr;
};

// The amber band of the limited view: the bold lead, the message and "Web panelinde aç".
class FatSinirliBandi : public QWidget {
    Q_OBJECT
public:
    FatSinirliBandi(const QString &mesaj, const QString &webYolu, QWidget *ust = nullptr);
    static QString lead();

protected:
    void paintEvent(QPaintEvent *olay) override;
};

} // namespace tarvix
