#pragma once

// The station's right-hand column: the camera with its preview and recording badge, the upload
// queue while it holds anything, and the last packages with their label buttons.

#include "app/ekranlar/paketleme/kuyruk_ogesi.h"
#include "app/ekranlar/paketleme/pk_arsiv.h"
#include "app/ekranlar/paketleme/pk_paketlenecekler.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class KameraKaydi;
class KameraYoneticisi;

struct SagSutunGirdisi {
    bool firmaKaydi = false; // the company films packages
    bool istasyonKamerasi = false;
    bool sunucuHazir = true;
    KuyrukGorunumu kuyruk{};
    QList<PaketlemeKaydi> sonKayitlar{};
    bool paketAcik = false; // the to-be-packed rows wait while a package is open
};

class SagSutun : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSonPaket = 5;

    SagSutun(Kapsayici &oturum, KameraYoneticisi &kamera, KameraKaydi &kayit, std::function<void()> kuyruk,
             std::function<void()> ayarlar, QWidget *ust = nullptr);

    // The to-be-packed card under the camera; without it the column has none.
    void paketleneceklerKur(PaketleneceklerGirdisi girdi);
    void guncelle(const SagSutunGirdisi &girdi);
    // Changes when a package was recorded: 0 without records, else the first id × 31 + their number.
    static qint64 yenilemeAnahtari(const QList<PaketlemeKaydi> &sonKayitlar);
    PaketleneceklerKarti *paketlenecekler() const { return paketlenecek_; }
    // The recording badge's clock, from the panel's one-second ticker.
    void saniye();

    QString kameraDurumu() const;
    bool kuyrukGorunur() const;
    int sonPaketSayisi() const;

private:
    void kameraKur();
    void kuyrukKur();
    void sonPaketleriKur();
    QString rozetMetni() const;

    Kapsayici &oturum_;
    KameraYoneticisi &kamera_;
    KameraKaydi &kayit_;
    std::function<void()> kuyrukEylemi_, ayarEylemi_;
    SagSutunGirdisi girdi_;
    bool kurulu_ = false;

    QWidget *kameraKarti_ = nullptr;
    QWidget *kuyrukKarti_ = nullptr;
    QWidget *sonKart_ = nullptr;
    PaketleneceklerKarti *paketlenecek_ = nullptr;
    QVBoxLayout *dizi_ = nullptr;
    QLabel *rozet_ = nullptr;
    QPointer<QWidget> onizleme_;
    QString kameraImzasi_, sonImza_, kuyrukImzasi_;
};

} // namespace tarvix
