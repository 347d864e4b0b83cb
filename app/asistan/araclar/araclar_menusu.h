#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace tarvix {
class DpxGirdi;
}

namespace tarvix::araclar {

class AraclarVeriSaglayici;

// One calculator of the tools panel.
struct AracTanim {
    QString grup;
    QString baslik;
    QString aciklama;
    Ikon ikon;
    QRgb renk;
    QString anahtarlar; // search words, space separated
    bool genis = false; // an 800 px window instead of 500
    std::function<QWidget *(AraclarVeriSaglayici *veri)> olustur;
};

// The five tools, in the panel's order.
const QList<AracTanim> &araclar();
// The tools whose title, text, group or search words hold the text (Turkish lower case), in order;
// all of them for a text of spaces.
QList<AracTanim> araclariSuz(const QString &metin);
// The group's heading: Turkish capitals ("PAZARYERİ"), plain capitals when the interface is English.
QString aracGrupBasligi(const QString &grup, const QString &dil);

// The tool in its own modal window (header with its icon and title, the close button "Kapat";
// Esc and a click outside close it too), made fresh each time; ends when it closes.
QCoro::Task<> aracAc(QWidget *baglam, AracTanim tanim, AraclarVeriSaglayici *veri);

// The panel under the top bar's tools button: a search field and the matching tools as cards in
// their groups; Enter opens the first match; a click on a card opens it.
class AraclarPaneli : public QWidget {
    Q_OBJECT
public:
    // baglam: a widget of the window the tools open over (the top bar's button).
    AraclarPaneli(AraclarVeriSaglayici *veri, QString dil, QWidget *baglam, QWidget *ust = nullptr);

    DpxGirdi *arama() const { return arama_; }
    void ara(const QString &metin);
    // The titles shown, by group ("FİNANS: KDV Hesaplayıcı").
    QStringList gorunen() const;
    // Opens the tool: the panel asks its owner to close first (secildi), then the window opens.
    void ac(const AracTanim &tanim);

Q_SIGNALS:
    void secildi();

private:
    struct Grup;
    void listele();

    QPointer<AraclarVeriSaglayici> veri_;
    QString dil_;
    QPointer<QWidget> baglam_;
    DpxGirdi *arama_ = nullptr;
    QVBoxLayout *liste_ = nullptr;
    QLabel *bos_ = nullptr;
    // The groups and their cards are made once; a search shows, hides and places them.
    QList<std::shared_ptr<Grup>> gruplar_;
    QList<AracTanim> eslesen_;
    QStringList gorunen_;
};

} // namespace tarvix::araclar
