#pragma once

#include "app/yazdirma/oto/otomatik_baski_durumu.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tarvix {

class Kapsayici;
class OtoBaskiBaglantisi;

// The top bar's label-printer badge: on the firm's printer computer a printer icon with a dot in
// the state's colour, the backlog's count while it waits, the state's text as its tooltip; a
// click shows the automatic printing screen (and the backlog box over it while that waits). It
// takes no room elsewhere. When the service asks for the backlog decision, the box opens over
// whatever screen is shown.
class EtiketYaziciRozeti : public QWidget {
    Q_OBJECT
public:
    using Git = std::function<void(const QString &rota)>;

    explicit EtiketYaziciRozeti(Kapsayici &oturum, QWidget *ust = nullptr);
    EtiketYaziciRozeti(OtoBaskiBaglantisi &hizmet, Git git, QWidget *ust = nullptr);

    BaskiRozeti seviye() const { return durum_.rozet(); }
    bool bekliyor() const;
    QString metin() const; // the count beside the icon, empty when none
    // Its shorter form on a narrow top bar ("2 etiket"), drawn when the bar gives the badge less
    // than its size hint; the bar reads the form's width from the property
    // "ustCubukKisaGenislik".
    QString kisaMetin() const;
    // The dot's colour at a level; none at gizli.
    static QRgb noktaRengi(BaskiRozeti seviye);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    void kur();
    void durumDegisti();
    int genislik(const QString &metin) const;
    void tikla();

    QPointer<OtoBaskiBaglantisi> hizmet_;
    Git git_;
    OtomatikBaskiDurumu durum_;
    int sonIstek_ = 0;
    bool uzerinde_ = false;
};

} // namespace tarvix
