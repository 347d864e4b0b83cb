#pragma once

// The ad-report import window over PzmKampanyaAktarDenetleyici: the drop zone (click or drop),
// one card per file with its preview, campaign name and period, the VAT switch, and "Aktar (n)".
// It closes by itself, giving the count of reports saved since it opened, only once every listed
// file is saved; closed by hand it gives none.

#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxFormPenceresi;
class Kapsayici;
struct PzmKanal;

class PzmKampanyaAktarPenceresi : public QWidget {
    Q_OBJECT
public:
    PzmKampanyaAktarPenceresi(PzmKampanyaIstemci istemci, QString kanal, qint64 maksDosya, qint64 maksBayt,
                              QWidget *ust = nullptr);

    PzmKampanyaAktarDenetleyici &denetleyici() { return d_; }
    // The frame whose primary button and busy state follow the candidates; it asks before
    // closing over files not saved yet.
    void pencereAyarla(DpxFormPenceresi *pencere);
    // A file is listed that is not saved yet (its name and period typed in with it).
    bool kirli() const;
    // Adds files (the open dialog's or a drop's) and names the refused ones in one toast.
    void ekle(const QList<PzmKaDosya> &dosyalar);
    QCoro::Task<> kaydet();
    // The file dialog; replaceable for tests.
    std::function<QStringList(QWidget *)> dosyaSor;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ciz();
    void altGuncelle();
    void bolgeCiz();
    QWidget *kart(int i);
    QCoro::Task<> gunSec(QString kimlik, bool baslangic);

    PzmKampanyaAktarDenetleyici d_;
    QPointer<DpxFormPenceresi> pencere_;
    QWidget *bolge_ = nullptr;
    QLabel *bolgeMetni_ = nullptr;
    QVBoxLayout *kartlar_ = nullptr;
    QWidget *kdv_ = nullptr;
    bool surukleniyor_ = false;
};

// Opens the window for the channel with the analysis' limits.
QCoro::Task<std::optional<int>> pzmKampanyaAktarAc(QWidget *baglam, Kapsayici &oturum, PzmKanal kanal,
                                                   qint64 maksDosya, qint64 maksBayt);

} // namespace tarvix
