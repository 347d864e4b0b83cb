#pragma once

#include "app/bildirim/pencere/kapanma_sayaci.h"
#include "app/bildirim/pencere/panel_saati.h"

#include "app/bildirim/bildirim_penceresi_durumu.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSizeF>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace tarvix {

// The logic of the notification window's panel, without a window: the payload the main
// application last sent, the countdown of each showing, the cards on their way out, the pointer
// pause and the size last reported. Every card action is only reported (eylemHazir); a card
// goes for good when the main application pushes a state without it.
class BildirimPaneliDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kTikMs = 250;
    static constexpr int kAyrilmaMs = 170;    // the leave animation runs before an action goes
    static constexpr int kTazelemeTiki = 120; // relative times move on every 30 s
    static constexpr double kGenislik = 372.0;
    static constexpr std::chrono::milliseconds kFaredenSonraEnAz{2000};

    explicit BildirimPaneliDenetleyici(std::unique_ptr<PanelSaati> saat = gercekPanelSaati(),
                                       QObject *ust = nullptr);
    ~BildirimPaneliDenetleyici() override;

    // One showing of a card: its id and the stack's sequence number. A card shown again gets a
    // new number, hence a fresh countdown and entrance.
    static QString gosterimAnahtari(const ZelpaBildirim &kart);

    const BildirimPenceresiDurumu &durum() const { return durum_; }
    QDateTime simdi() const { return simdi_; } // the reference of the cards' relative times
    bool kapaniyor(const QString &anahtar) const { return kapananlar_.contains(anahtar); }
    std::optional<KapanmaSayaci> sayac(const QString &anahtar) const;
    bool fareIceride() const { return fareIceride_; }
    bool zamanlayiciCalisiyor() const { return zamanlayici_; }
    PanelSaati &saat() const { return *saat_; }

    // A payload text from the main application; one that does not read is the empty payload.
    void durumAl(const QString &metin);
    void fare(bool iceride);
    // Starts the card's leave and reports the action once it is over; a card already leaving
    // ignores further actions, so two quick clicks report one.
    void kapat(const ZelpaBildirim &kart, const QString &eylem,
               const nlohmann::ordered_json &veri = nlohmann::ordered_json::object());
    void tumunuKapat();
    void hepsiniGoster();
    // The content's laid-out size; reported when it differs from the last report.
    void boyut(QSizeF boyut);
    void tikla();

Q_SIGNALS:
    void degisti();
    void eylemHazir(const QString &id, const QString &eylem, const nlohmann::ordered_json &veri);
    void boyutHazir(double genislik, double yukseklik);

private:
    void zamanlayiciBaslat();
    void zamanlayiciDurdur();
    void sonrakiTik(int nesil);
    void gonder(const QString &id, const QString &eylem, const nlohmann::ordered_json &veri);
    void sonra(int ms, std::function<void()> is);

    std::unique_ptr<PanelSaati> saat_;
    BildirimPenceresiDurumu durum_;
    QHash<QString, KapanmaSayaci> sayaclar_;
    QSet<QString> kapananlar_;
    bool tumuKapaniyor_ = false;
    bool fareIceride_ = false;
    bool zamanlayici_ = false;
    int zamanlayiciNesli_ = 0;
    int tikSayisi_ = 0;
    QDateTime simdi_;
    std::optional<QSizeF> sonBoyut_;
};

} // namespace tarvix
