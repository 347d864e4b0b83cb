#pragma once

// The invoice module's home ("/faturalar", "/faturalar/genel"): the header with its tabs and
// actions, the key figures, the strip about incoming invoices awaiting approval, the latest incoming
// awaiting approval and the latest outgoing, the monthly chart, and the integrator's credit balance.
// Nothing here polls: the reads follow the invoice refresh counter.

#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_ozet.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/fatura/fat_yetki.h"

#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class FatAylikGrafik;
class FatModulBaslik;
class Kapsayici;

// A server timestamp as day.month.year hour:minute in local time; the text trimmed when it is no
// timestamp, "—" when empty.
QString fatZamanMetni(const QString &metin);

// What the home shows, decided from the options and the summary at each change.
struct FatYonetimHali {
    std::exception_ptr hata{};
    bool sinirli = false;
    bool yukleniyor = false;
    bool yenileniyor = false; // a new summary is on its way while the old one shows
    bool kontorCipi = false;
    FatIzinler izinler{};
};
FatYonetimHali fatYonetimHali(const SaglayiciDurumu<FatSecenekler> &secenekler,
                              const SaglayiciDurumu<FatOzet> &ozet);

// The credit balance chip of the header: coin, "Kontör: <n> kaldı" and a refresh button that asks
// the integrator (the server may ask to wait before the next ask); a failure leaves only an icon
// button whose tooltip says why.
class FatKontorCipi : public QWidget {
    Q_OBJECT
public:
    explicit FatKontorCipi(Kapsayici &oturum, QWidget *ust = nullptr);
    ~FatKontorCipi() override;

    QString etiket() const;
    QString ipucu() const;
    bool hatali() const;
    DpxDugme *yenileDugmesi() const { return yenile_; }
    QCoro::Task<> yenile();

private:
    void ciz();

    Kapsayici &oturum_;
    FatKontorSaglayici::Izleme izleme_;
    QLabel *etiket_;
    QWidget *simge_;
    DpxDugme *yenile_;
    DpxDugme *hataDugmesi_;
    bool bekliyor_ = false;
};

class FatYonetimEkrani : public QWidget {
    Q_OBJECT
public:
    explicit FatYonetimEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~FatYonetimEkrani() override;

    const FatYonetimHali &hali() const { return hali_; }
    FatModulBaslik *baslik() const { return baslik_; }
    FatKontorCipi *kontorCipi() const { return kontor_; }
    FatAylikGrafik *grafik() const { return grafik_; }
    // The shown action buttons' labels, in order (the chip not counted).
    QStringList eylemEtiketleri() const;
    // The key figures' (title, value, note), in order.
    QList<QStringList> kpiler() const;
    // The recent lists side by side (from 860 px).
    bool yanYana() const { return yanYana_; }
    void tazele();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    void eylemleriKur();
    void kpileriKur(const FatOzet &ozet);
    void seridiKur(const FatOzet &ozet);
    void listeleriKur(const FatOzet &ozet);
    QWidget *sonListe(const QString &baslik, const QString &bos, const QString &rota,
                      const QList<FatKisaFatura> &faturalar);
    void listeleriYerlestir();
    QString webYolu(const QString &anahtar, const QString &yedek) const;

    Kapsayici &oturum_;
    FatSecenekSaglayici::Izleme secenekler_;
    FatOzetSaglayici::Izleme ozet_;
    FatOnaySayacSaglayici::Izleme onaySayac_;
    FatYonetimHali hali_;
    std::optional<FatOzet> gosterilen_;
    qint64 gosterilenOnay_ = 0;
    bool ilk_ = true;
    FatYetki eylemYetkisi_{};
    QString eylemImzasi_;
    bool oncekiSinirli_ = false;
    std::exception_ptr gosterilenHata_;
    FatModulBaslik *baslik_ = nullptr;
    QWidget *eylemler_ = nullptr;
    FatKontorCipi *kontor_ = nullptr;
    QVBoxLayout *govde_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    QWidget *icerik_ = nullptr;
    QWidget *bant_ = nullptr;
    QWidget *cubuk_ = nullptr;
    QWidget *seritYeri_ = nullptr;
    QWidget *kpiYeri_ = nullptr;
    QWidget *listeler_ = nullptr;
    QWidget *sonGelen_ = nullptr;
    QWidget *sonGiden_ = nullptr;
    FatAylikGrafik *grafik_ = nullptr;
    bool yanYana_ = true;
};

} // namespace tarvix
