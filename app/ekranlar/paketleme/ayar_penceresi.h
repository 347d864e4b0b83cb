#pragma once

// "Kargo Paketleme Ayarları": the company's packing settings (saved on the server) and this
// computer's station settings (the station file), edited as copies and written only on "Kaydet".

#include "app/ekranlar/paketleme/ayar_denetleyici.h"
#include "app/kit/ikon.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace tarvix {

class DpxAnahtar;
class DpxBaglanti;
class DpxDugme;
class DpxFormDurumu;
class DpxPencere;
class DpxPill;
template <class T> class DpxSecici;

struct PaketlemeAyarGirdisi {
    QStringList kameralar;
    std::function<void()> yenidenTara;
    PaketlemeOzet ozet;
    std::function<void()> yenidenOlc;
    PaketlemeYetki yetki;
};

class PaketlemeAyarGovdesi : public QWidget {
    Q_OBJECT
public:
    PaketlemeAyarGovdesi(PaketlemeAyarDenetleyici &d, PaketlemeAyarGirdisi girdi, QWidget *ust = nullptr);
    // The save's refusal at the foot of the form, scrolled into view after a press.
    void hatayiGoster();
    // The window's editor state: the two figures' errors by the body's keys under their fields.
    void alanlariKaydet(DpxFormDurumu &durum);

private:
    struct Anahtar {
        DpxAnahtar *anahtar;
        DpxPill *durum;
    };
    QWidget *bolum(Ikon simge, const QString &baslik, const QString &not_);
    Anahtar anahtarSatiri(QLayout *duzen, const QString &ad, const QString &baslik, const QString &kapsam,
                          const QString &aciklama, std::function<void(bool)> degisti);
    QCoro::Task<> kameraKaydiAc();
    void yenile();

    PaketlemeAyarDenetleyici &d_;
    PaketlemeAyarGirdisi girdi_;
    Anahtar urun_{}, kamera_{}, isleme_{}, tekrar_{}, kameraKullan_{}, ses_{};
    QLineEdit *gun_ = nullptr;
    QLineEdit *kota_ = nullptr;
    DpxSecici<QString> *kameraSecici_ = nullptr;
    QList<QWidget *> kaliteler_;
    QLabel *olcum_ = nullptr;
    DpxBaglanti *olc_ = nullptr;
    QLabel *hata_ = nullptr;
    QList<std::pair<QString, QLabel *>> alanHatalari_;
    QPointer<DpxFormDurumu> durum_;
};

// Opens the dialog; the company's settings as the server returned them when they were saved,
// otherwise none.
QCoro::Task<std::optional<PaketlemeAyarlari>> paketlemeAyarlariniAc(QWidget *baglam,
                                                                    PaketlemeAyarGirdisi girdi,
                                                                    PaketlemeIstemci &istemci,
                                                                    IstasyonAyariNotifier &istasyon);

} // namespace tarvix
