#pragma once

#include "app/ekranlar/ayarlar/ekran/kullanicilar_ekrani.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"

#include <QDateTime>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QTimer;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxKpi;
class DpxListeEkrani;
class DpxListeKarti;
class DpxSeciciTaban;
class Kapsayici;
class SatirMesgulleri;

// What a connection's action cell offers, in this order: this program's own connection (never cut
// off), a cut-off running, "Kes" for an active one, nothing.
enum class AyCihazEylemi { buCihaz, mesgul, kes, yok };

// "/ayarlar/bagli-cihazlar": every connection the company's users hold (the app on phones and
// desktops, the browser extension, the printer agent), with an active count per kind on tiles
// that filter, a kind selector and a Turkish-folded search, and the table. Cutting a connection
// off asks first, its row busy meanwhile; this computer's own is never offered. "Now" comes from
// an injectable clock, taken once per drawing. Without the right only the no-permission card
// shows and nothing is fetched; the last list stays through reloads, a failed one noted.
class BagliCihazlarEkrani : public QWidget {
    Q_OBJECT
public:
    BagliCihazlarEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~BagliCihazlarEkrani() override;

    bool yetkili() const { return yetkili_; }
    DpxListeKarti *kart() const { return kart_; }
    QList<DpxKpi *> kutular() const { return kutular_; }
    const std::optional<AyCihazListesi> &sonListe() const { return sonListe_; }
    const QString &turSuzgeci() const { return tur_; }
    // The keys of the rows whose connection is being cut off.
    const QSet<QString> &mesgul() const;
    QList<AyCihaz> gosterilenler() const;

    void saatAyarla(std::function<QDateTime()> saat) { saat_ = std::move(saat); }
    void onayAyarla(KullaniciOnayi onay) { onay_ = std::move(onay); }
    void aramaAyarla(const QString &metin);
    // A tile's click: that kind, or all again when it already is.
    void kutuTikla(const QString &tur);
    void turSec(const QString &tur);
    void tazele();
    QCoro::Task<> kes(const QString &anahtar);

    static AyCihazEylemi eylem(const AyCihaz &c, bool mesgul);
    // "Masaüstü" for a desktop app, else the kind's name.
    static QString turEtiketi(const AyCihaz &c, const AyCihazListesi &l);
    static QStringList kesmeMaddeleri(const AyCihaz &c);
    // Tiles a row for an available width: one per 240 px, 1 to the number of tiles.
    static int kutuSayisi(int genislik, int kutular);

private:
    void izleyiciDegisti();
    void ciz();
    void kutulariKur();

    Kapsayici &oturum_;
    bool yetkili_ = false;
    QString arama_;
    QString tur_;
    SatirMesgulleri *mesguller_ = nullptr;
    std::optional<AyCihazListesi> sonListe_;
    AyCihazlarSaglayici::Izleme izleme_;
    DpxListeEkrani *liste_ = nullptr;
    DpxListeKarti *kart_ = nullptr;
    QWidget *kutuSirasi_ = nullptr;
    QList<DpxKpi *> kutular_;
    QWidget *serit_ = nullptr;
    DpxGirdi *ara_ = nullptr;
    DpxSeciciTaban *turSecici_ = nullptr;
    DpxDugme *yenile_ = nullptr;
    QTimer *aramaBekleme_ = nullptr;
    KullaniciOnayi onay_;
    std::function<QDateTime()> saat_;
};

} // namespace tarvix
