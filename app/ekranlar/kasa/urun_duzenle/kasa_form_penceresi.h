#pragma once

#include <qcoro/qcorotask.h>

#include <QLabel>
#include <QWidget>

namespace tarvix {

class DpxGirdi;
class DpxPencere;

// The body of a till form dialog: its fields and its save. It sits in the kit's dialog frame,
// which it makes busy while saving (the frame's close actions then do nothing) and closes with
// true once the save succeeded. Outside a dialog (tests) it only reports kaydedildi.
class KasaFormGovdesi : public QWidget {
    Q_OBJECT
public:
    bool mesgul() const { return mesgul_; }
    QString hataMetni() const { return hata_->isHidden() ? QString() : hata_->text(); }

    virtual QCoro::Task<> kaydet() = 0;

Q_SIGNALS:
    void kaydedildi();
    void kaydetmeBitti();

protected:
    explicit KasaFormGovdesi(QWidget *ust = nullptr);

    // A field of the form under that object name (none when empty).
    static DpxGirdi *alanGirdisi(const QString &anahtar, bool sayisal, const QString &metin = {},
                                 bool odak = false, bool esAralikli = false);

    void mesgulAyarla(bool mesgul);
    void hataGoster(const QString &metin); // empty hides it
    // The end of a save that was sent: the body usable again (kaydetmeBitti), then the failure's
    // text when it did not go through; whether it did.
    bool kaydetmeSonu(bool tamam, const QString &hata);
    // The red line under the fields; the subclass places it.
    QLabel *hataEtiketi() const { return hata_; }
    void kapat();

private:
    DpxPencere *cerceve() const;

    bool mesgul_ = false;
    QLabel *hata_;
};

struct KasaFormPenceresiAyari {
    QString baslik;
    qreal genislik = 560;
    QString birincil;
};

// Shows the body in the kit's dialog frame; true when it closed after a save.
QCoro::Task<bool> ksFormPenceresiAc(QWidget *baglam, KasaFormGovdesi *govde, KasaFormPenceresiAyari ayar);

} // namespace tarvix
