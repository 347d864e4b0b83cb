#pragma once

#include "app/asistan/araclar/araclar_hesap.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QFrame;

#include <functional>
#include <initializer_list>
#include <optional>

class QLabel;

namespace tarvix {
class DpxGirdi;
class DpxSayiSatiri;
} // namespace tarvix

namespace tarvix::araclar {

// The small pieces every calculator is built from, over the kit and the theme.

// A white circle with a bold "?" that shows its hint as a tooltip (the help cursor over it).
class AracIpucuYuvarlak : public QWidget {
    Q_OBJECT
public:
    // aninda: the hint shows as soon as the pointer is over it (a balloon that is read at once).
    explicit AracIpucuYuvarlak(const QString &ipucu, int cap = 14, bool aninda = false,
                               QWidget *ust = nullptr);
    QSize sizeHint() const override { return {cap_, cap_}; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;

private:
    int cap_;
    bool aninda_;
};

// A field's label, with the hint's "?" after it when there is one; bold when kalin.
QWidget *aracEtiket(const QString &etiket, const QString &ipucu = {}, bool kalin = false);
// The label over the control, then an optional line under it.
QWidget *aracAlan(const QString &etiket, QWidget *kontrol, const QString &ipucu = {}, bool kalin = false,
                  QWidget *alt = nullptr);

// A number field. The kit's number input (only 0-9 "." ",") unless ham, which takes any text
// (a minus sign). Its text is read by the kit's one reader under the field's rule; under it, while
// the text holds a separator or is refused, the value it is read as ("= 1.234,00 ₺") or the
// refusal in red, so a thousands point or a misplaced comma is seen before the result is read.
// degisti runs on the user's edits only.
class AracSayi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString metin;
        std::function<void(const QString &)> degisti;
        QString ipucu;
        bool ham = false;
        bool kalin = false;
        Qt::Alignment hiza = Qt::AlignLeft;
        DpxSayiKurali kural = aracTutarKurali();
    };
    explicit AracSayi(Ayar ayar, QWidget *ust = nullptr);

    QString metin() const;
    // Sets the text without reporting it.
    void setMetin(const QString &metin);
    DpxGirdi *girdi() const { return girdi_; }
    QString okunanSatir() const;
    // The value: 0 for an empty field, none while the text is refused.
    std::optional<double> deger() const;
    bool okunur() const { return deger().has_value(); }

private:
    DpxGirdi *girdi_;
    DpxSayiSatiri *okunan_;
    DpxSayiKurali kural_;
};

// Whether every field reads; a tool computes nothing while one is refused.
bool aracOkunur(std::initializer_list<const AracSayi *> alanlar);
// What a tool shows in place of a result while a field is refused.
QString aracDuzeltMetni();
// The note of a tool whose fields are not all read.
QString aracDuzeltNotu();

// The kit's text input for a job's name ("ör. Logo tasarımı").
DpxGirdi *aracMetin(const QString &metin, std::function<void(const QString &)> degisti);

// Elements in rows of twelve columns: an element starts a new row when its span does not fit in
// the current one; a row shares its width by the spans (8 px apart), a short row ends in empty
// space; rows 8 px apart, elements at the top or the bottom of their row.
QWidget *aracIzgara(const QList<QWidget *> &ogeler, const QList<int> &genislikler, bool alta = false);
// Which row each element of aracIzgara stands in.
QList<int> aracIzgaraSatirlari(const QList<int> &genislikler);

// A box by its object name: its ground, a 1 px border and round corners of yaricap px.
QFrame *aracCercevesi(const QString &ad, QRgb zemin, QRgb kenar, int yaricap);
// The framed result box (light grey, thin border, 10 px corners).
QWidget *aracSonucKutusu(QWidget *icerik);
// "label: " and the value in bold.
QLabel *aracDeger(const QString &etiket, const QString &deger);
// A small note; the pieces between "**" marks are bold (an odd count makes the rest bold).
QLabel *aracNot(const QString &metin, QColor renk = {});
// The rich text aracNot shows.
QString aracNotMetni(const QString &metin);
// A pale yellow warning box holding a note in dark brown.
QWidget *aracUyari(const QString &metin);

} // namespace tarvix::araclar
