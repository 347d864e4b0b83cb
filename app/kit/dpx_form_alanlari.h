#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class DpxAlan;

// The fields of a form by key, the part every editor frame shares (a page's DpxFormCercevesi, a
// window's DpxFormPenceresi): each field shows the error of its key, every other one none. The
// keys are the body's, so a refused save's field errors (modulAlanHatalari) go where they belong
// without a form keeping its own map of them.
class DpxFormAlanlari {
public:
    using Goster = std::function<void(const std::optional<QString> &)>;

    // A field that shows its error: under key anahtar, in the widget alan. goster gets the error,
    // or none to take it away.
    void kaydet(const QString &anahtar, QWidget *alan, Goster goster);
    void kaydet(const QString &anahtar, DpxAlan *alan);

    struct Sonuc {
        QList<QWidget *> hatalilar;               // the fields that show one now, in order
        QList<std::pair<QString, QString>> kalan; // those no field took, in the given order
    };
    // The errors by key, each under its field (a blank one is none); every other field's error
    // taken away.
    Sonuc ayarla(const QList<std::pair<QString, QString>> &hatalar);
    // Takes one field's error away (its input changed).
    void kaldir(const QString &anahtar);
    // The errors the fields show now, in the order of the fields.
    QList<std::pair<QString, QString>> hatalar() const;
    std::optional<QString> hata(const QString &anahtar) const;
    bool alanVar(const QString &anahtar) const;
    // The field widgets still there, in order.
    QList<QWidget *> widgetlar() const;

private:
    struct Alan {
        QString anahtar;
        QPointer<QWidget> alan;
        Goster goster;
        std::optional<QString> hata;
    };
    QList<Alan> alanlar_;
};

} // namespace tarvix
