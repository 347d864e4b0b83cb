#pragma once

// The input of a quote's long formatted texts (the introduction, the closing notes): the markup in
// a plain-text field that shows its bold and italic while typing, a small toolbar and Ctrl+B /
// Ctrl+I for them, the list buttons, and the text stored as HTML when the field loses the focus
// or on Ctrl+S. A failed save is sent again at the next of those.

#include "app/ekranlar/teklif/editor/tkl_zengin_denetci.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QPlainTextEdit;

namespace tarvix {

class DpxDonenSimge;
class TklSimgeDugme;

class TklZenginAlan : public QWidget {
    Q_OBJECT
public:
    using Kaydet = std::function<QCoro::Task<bool>(QString html)>;
    struct Ayar {
        QString deger{}; // as the server holds it: HTML or plain text
        bool saltOkunur = false;
        QString ipucu{};
        Kaydet kaydet{};
    };

    explicit TklZenginAlan(Ayar ayar, QWidget *ust = nullptr);

    // The panel's new inputs: a changed stored value replaces the text only while the user is
    // not in the field.
    void ayarla(const QString &deger, bool saltOkunur);

    QPlainTextEdit *girdi() const { return girdi_; }
    QString metin() const;
    const QString &kayitli() const { return kayitli_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    // The toolbar's and the shortcuts' operations on the field's text and selection.
    void sar(const QString &isaret);
    void listele(bool numarali);
    QCoro::Task<> _kaydet();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void uygula(const TklZenginDenetci &d);
    TklZenginDenetci denetci() const;
    void goster();
    void baslat();

    Ayar ayar_;
    QString kayitli_;
    QPlainTextEdit *girdi_;
    DpxDonenSimge *donen_;
    QList<TklSimgeDugme *> dugmeler_;
    bool kaydediliyor_ = false;
};

} // namespace tarvix
