#pragma once

#include "app/kit/dpx_form_penceresi.h"

#include <qcoro/qcorotask.h>

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <utility>

namespace tarvix {

class DpxAlan;
class DpxGirdi;

// The body of a till product editor: its fields and its save. ksFormGovdesiAc puts it in the
// kit's editor window, which follows its busy flag (mesgulDegisti), places
// a refused save's field errors under the fields it names (alanKayitlari, alanHatalariGeldi) and
// asks before dropping typed input (kirli). Once the save went through it closes the window with
// true; outside a window (tests) it only reports kaydedildi.
class KasaFormGovdesi : public QWidget {
    Q_OBJECT
public:
    bool mesgul() const { return mesgul_; }
    QString hataMetni() const { return hata_->isHidden() ? QString() : hata_->text(); }

    virtual QCoro::Task<> kaydet() = 0;

    // The fields by the key the server names them with in a refused save.
    virtual QList<std::pair<QString, DpxAlan *>> alanKayitlari() const { return {}; }

    // The values the form holds now are the ones it opened with (again, once read from the server).
    void acilisiTut() { acilis_ = degerler(); }
    // Something was typed, ticked or picked since.
    bool kirli() const { return degerler() != acilis_; }

Q_SIGNALS:
    void kaydedildi();
    void kaydetmeBitti();
    void mesgulDegisti(bool mesgul);
    // The field errors of a refused save, by key; empty once a save starts.
    void alanHatalariGeldi(const QList<std::pair<QString, QString>> &hatalar);

protected:
    explicit KasaFormGovdesi(QWidget *ust = nullptr);

    // A field of the form under that object name (none when empty).
    static DpxGirdi *alanGirdisi(const QString &anahtar, bool sayisal, const QString &metin = {},
                                 bool odak = false, bool esAralikli = false);

    void mesgulAyarla(bool mesgul);
    void hataGoster(const QString &metin); // empty hides it
    // The field errors a caught failure brings, handed to the window.
    void alanHatalariniGoster(std::exception_ptr hata);
    // The end of a save that was sent: the body usable again (kaydetmeBitti), then the failure's
    // text when it did not go through; whether it did.
    bool kaydetmeSonu(bool tamam, const QString &hata);
    // The red line under the fields; the subclass places it.
    QLabel *hataEtiketi() const { return hata_; }
    void kapat();
    // What the dirty test compares: the text inputs' and tick boxes' values.
    virtual QStringList degerler() const;

private:
    bool mesgul_ = false;
    QLabel *hata_;
    QStringList acilis_;
};

// The body in the editor window: its save on the primary action and Ctrl+S, its busy flag on the
// window, its field errors under its fields, and the leave question while anything was typed.
// True when it closed after a save.
QCoro::Task<bool> ksFormGovdesiAc(QWidget *baglam, KasaFormGovdesi *govde, DpxFormPenceresi::Ayar ayar);

} // namespace tarvix
