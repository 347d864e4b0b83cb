#pragma once

#include "app/kit/dpx_sayi.h"

#include <QLabel>
#include <QPointer>

class QLineEdit;

namespace tarvix {

class DpxAlan;
class DpxGirdi;

// The line beside a number field: what the field's text will be saved as ("Kaydedilecek:
// 2.000,00 ₺"), the refusal of a text that does not read, or the question of an ambiguous one
// ("12.50") with its readings to choose. It follows every change of the field's text, typed or
// set, and reads it by the one reader of the kit. An empty field keeps the line's room, so the
// first key typed moves nothing under it. A kit field (DpxGirdi) under a line keeps a typed "-",
// which the line then refuses in words where the rule takes no negative value.
class DpxSayiSatiri : public QLabel {
    Q_OBJECT
public:
    DpxSayiSatiri(QLineEdit *alan, DpxSayiKurali kural = {}, QWidget *ust = nullptr);

    void kuralAyarla(DpxSayiKurali kural);
    const DpxSayiKurali &kural() const { return kural_; }
    // Instead of "Kaydedilecek: " (a calculator reads a value, it saves nothing).
    void onEkAyarla(QString onEk);
    // Shown only while the text holds a separator or does not read plainly, its room given up
    // meanwhile (a calculator's fields, where "12" needs no line of its own).
    void yalnizGerekinceAyarla(bool evet);

    DpxSayiOkumasi okuma() const;
    // The line as shown, as plain text; empty when there is none.
    QString satir() const;
    // The readings an ambiguous text offers, in the order shown.
    QList<double> secenekler() const;
    // Takes a reading: the field's text becomes its edit form ("12,5"), as if the user typed it.
    void sec(double deger);

protected:
    void changeEvent(QEvent *olay) override;

private:
    void ciz();
    void boyAyarla();

    QPointer<QLineEdit> alan_;
    DpxSayiKurali kural_;
    QString onEk_ = QStringLiteral("Kaydedilecek: ");
    bool yalnizGerekince_ = false;
    QRgb renk_ = 0;
    QString duzMetin_;
};

// A number field's line under its input inside a DpxAlan (above the field's own hint).
DpxSayiSatiri *dpxSayiSatiriKoy(DpxAlan *alan, DpxGirdi *girdi, DpxSayiKurali kural = {});

} // namespace tarvix
