#pragma once

#include "motor/motor.h"
#include "motor/yontem_kanali.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace tarvix {
class Haberci;
}

namespace tarvix::runner {

// Where the popup of that size stands in the work area: at its bottom-right; when the main
// window (pencere, empty when it is not on screen) covers that place, in the bottom-right of the
// free corner it gives (kose: its working area's corner clear of bars and action bars; none
// given, the work area's as before); while a modal box of the main window is open under that
// place, above the box, else left of it, on the same side. None when neither leaves the box
// clear: the popup then waits, hidden, for the box to close, so that no card lies over the box's
// buttons and takes a click meant for them.
std::optional<QRect> bildirimYeri(const QRect &alan, const QSize &boyut, int kenar, const QRect &modal,
                                  const QRect &pencere = {}, const QRect &kose = {});

// The notification window: a frameless, always-on-top window at the bottom-right of the work
// area (of the main window's free corner when the window covers that) that never takes the
// focus. It never appears or grows under the pointer: while the pointer stands where it would
// go, it waits (kImlecBeklemesiMs at a time) until the pointer has left, so that a click meant
// for the control there is not taken by a card. A second engine, on the entry point "bildirimPenceresiAna",
// draws the cards in it. The host only relays: it keeps the last state text the centre sends,
// hands it to the popup's application, sizes and shows the popup as that application asks and
// passes card actions back unchanged. It never reads the state. Where the shown popup stands it
// tells the main window (kBildirimPenceresiOzelligi), whose toasts keep off the cards.
class NotificationPopupHost : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kGirisNoktasi = "bildirimPenceresiAna";
    static constexpr const char *kAnaKanal = "zelpa/bildirim";
    static constexpr const char *kPencereKanali = "zelpa/bildirim/pencere";
    static constexpr double kVarsayilanGenislik = 372.0;
    static constexpr int kIlkYukseklik = 140;
    static constexpr int kKenarBosluk = 12;
    static constexpr int kYokEtmeGecikmesiMs = 600000;
    static constexpr int kImlecBeklemesiMs = 250;
    static constexpr int kImlecPayi = 8;

    NotificationPopupHost(Haberci *anaHaberci, QWidget *anaPencere, Motor::Ayarlar popupAyarlari,
                          int yokEtmeGecikmesiMs = kYokEtmeGecikmesiMs);
    ~NotificationPopupHost() override;

    QWidget *popup() const { return popup_.data(); }
    Motor *popupMotoru() const { return popupMotoru_.get(); }
    bool hazir() const { return hazir_; }
    bool gorunur() const { return gorunur_; }
    int kartSayisi() const { return adet_; }
    bool gizlemeSayaciCalisiyor() const { return gizlemeSayaci_.isActive(); }
    // Waiting for the pointer to leave the place the popup would take.
    bool imleciBekliyor() const { return imlecSayaci_.isActive(); }

    void yerlestir(bool goster);

Q_SIGNALS:
    void popupYokEdildi();

private:
    class Pencere;
    void anaCagri(const QString &yontem, const nlohmann::ordered_json &arguman, const YontemYaniti &yanit);
    void popupCagrisi(const QString &yontem, const nlohmann::ordered_json &arguman,
                      const YontemYaniti &yanit);
    bool popupOlustur();
    void gizle();
    void popupYokEt();
    void gizlemeSuresiDoldu();
    QRect calismaAlani() const;
    // The main window's open kit box in screen coordinates; empty when none is open.
    QRect modalKutu() const;
    // The main window on screen and the free corner it gives, in screen coordinates; empty when
    // it is hidden or minimised, or gives none.
    QRect anaPencereAlani() const;
    QRect bildirimKosesi() const;
    // Tells the main window where the popup stands now (kBildirimPenceresiOzelligi), for its toasts.
    void yeriYayinla();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QPointer<QWidget> anaPencere_;
    Motor::Ayarlar popupAyarlari_;
    YontemKanali anaKanal_;
    QPointer<QWidget> popup_;
    std::unique_ptr<Motor> popupMotoru_;
    std::unique_ptr<YontemKanali> pencereKanali_;
    bool hazir_ = false;
    bool gorunur_ = false;
    bool cekildi_ = false; // hidden while a modal box leaves it no place
    QString durum_;
    int adet_ = 0;
    double genislik_ = kVarsayilanGenislik;
    double yukseklik_ = 0.0;
    QTimer gizlemeSayaci_;
    QTimer imlecSayaci_;
};

} // namespace tarvix::runner
