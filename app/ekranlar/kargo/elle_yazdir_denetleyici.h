#pragma once

#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_saglayicilar.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <map>
#include <optional>
#include <utility>

namespace tarvix {

class Kapsayici;
struct EtiketYazdirSonucu;

// What a channel's chip shows of its list of unprinted orders.
struct KanalRozeti {
    bool yukleniyor = true;
    QString metin{}; // "12", "100+", "!" for a failed read, empty while it loads
    bool uyari = false;
    QString ipucu{};
};

// The manual label printing screen without its window: the channels, the lists watched per
// channel (unprinted, for the chips) and the shown one, the shown channel and its choice, the
// search, the scan queue and the history's filter. Nothing refreshes by itself: F5, "Yenile",
// "Tekrar dene" and a print dialog that came back. At its start and with every F5 it first sends
// the printed reports earlier hand prints still owe; an owed order is never chosen for printing.
class ElleYazdirDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kKuyrukSiniri = 100;
    enum class Okutma { bos, yetkiYok, eklendi, zatenVar, sinirda, hemenBas, mesgul };

    ElleYazdirDenetleyici(Kapsayici &oturum, QString kanal, QObject *ust = nullptr);
    ~ElleYazdirDenetleyici() override;

    Kapsayici &oturum() const { return oturum_; }
    KargoEtiketYetki yetki() const;
    QList<std::pair<QString, QString>> kanallar() const;
    QString kanalAdi(const QString &kanal) const;

    // The new-orders card.
    const QString &kanal() const { return kanal_; }
    void kanalSec(const QString &kanal);
    KanalRozeti rozet(const QString &kanal) const;
    // A chip's badge from its list's read (none: not watched).
    static KanalRozeti rozetOku(const SaglayiciDurumu<YeniSiparisListesi> *okuma);
    // The shown channel's list; none while it was never read (then yukleniyor or hata).
    const YeniSiparisListesi *liste() const;
    bool listeYukleniyor() const;
    QString listeHatasi() const;
    bool herhangiYukleniyor() const;
    const QString &arama() const { return arama_; }
    void aramaAyarla(const QString &metin);
    bool yalnizBasilmamis() const { return yalnizBasilmamis_; }
    void yalnizBasilmamisAyarla(bool acik);
    QList<YeniSiparis> gorunenler() const;
    bool secili(const QString &no) const;
    void secimDegistir(const QString &no);
    void basilmamislariSec();
    void secimiTemizle();
    // The chosen visible printable rows in list order, and how many of them were printed before.
    QList<QString> seciliNolar() const;
    int seciliOncedenBasilan() const;
    void listeyiYenile(); // the shown channel's list again

    // The history card.
    const QString &gecmisKanali() const { return gecmisKanali_; }
    void gecmisKanaliSec(const QString &kanal);
    const SaglayiciDurumu<QList<BasimGecmisiSatiri>> *gecmis() const;
    void gecmisiYenile();

    // The scan card.
    const QList<QString> &kuyruk() const { return kuyruk_; }
    bool hemenBas() const { return hemenBas_; }
    void hemenBasAyarla(bool acik);
    bool mesgul() const { return mesgul_; }
    void mesgulAyarla(bool mesgul);
    // A scanned text: what became of it (the screen shows the toast or opens the dialog).
    Okutma okutuldu(const QString &metin);
    void kuyruktanCikar(const QString &no);
    void kuyruguTemizle();
    // A queue print came back: everything printed was reported, so the queue goes whole.
    void kuyrukSonucu(const std::optional<EtiketYazdirSonucu> &sonuc);
    void kanaliSabitle() { kanalSabit_ = true; }

    // Moves with each read of the shown list and of the history: the screen draws a part again
    // only when what it shows moved.
    QString listeImzasi() const;
    QString gecmisImzasi() const;

    // Every cached list and history read again (F5).
    void tazele();

Q_SIGNALS:
    void degisti();

private:
    using Anahtar = YeniSiparisAnahtari;
    void izle();
    void yerlestir();
    void secimiEsitle();
    // Sends what earlier hand prints still owe; the lists are read again when any went.
    QCoro::Task<> bildirilecekleriGonder();
    void secimiTemizleBorclu();
    void tazeleListeler();
    bool borclu(const QString &no) const { return borclu_.contains(kanal_ + QLatin1Char('|') + no); }
    static Anahtar rozetAnahtari(const QString &kanal) { return {false, kanal}; }
    Anahtar gosterilenAnahtari() const { return {!yalnizBasilmamis_, kanal_}; }

    Kapsayici &oturum_;
    QString kanal_;
    bool kanalSabit_ = false;
    QString arama_;
    bool yalnizBasilmamis_ = true;
    QHash<QString, QSet<QString>> secimler_;
    QHash<QString, int> sonYuklemeler_; // the load each channel's choice was made from
    QSet<QString> borclu_;              // orders printed here whose report is still owed: never chosen
    QList<QString> kuyruk_;
    bool hemenBas_ = false;
    bool mesgul_ = false;
    QString gecmisKanali_;
    BaskiAyarlariSaglayici::Izleme ayarlar_;
    std::map<Anahtar, YeniSiparislerSaglayici::Izleme> listeler_;
    std::optional<BasimGecmisiSaglayici::Izleme> gecmis_;
};

} // namespace tarvix
