#pragma once

// The card "Stok" of an incoming invoice's detail: whether the invoice went to warehouse stock,
// the lines posted with the cards they went to, and the three actions on the posting ("Stoğa
// İşle" through the posting window, "Stok dışı", "Geri Al"). It takes no room until the
// invoice's preparation has been read. "Stok dışı" and "Geri Al" go on the uncertain-write flow
// with the module's pending file: while one's outcome is open (also after a restart) the card
// offers only to count it stored or to send it again unchanged.

#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fs_istemci.h"

#include <QRgb>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class FatHata;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

// The header's label and tone (icon colour) of a posting state.
std::pair<QString, QRgb> fatStokDurumu(const QString &durum);
// One text per processed line: "<n>. <name> → <cards with quantities>" or "… → stok dışı".
QStringList fatStokIslenenler(const FsHazirlik &h);

class FatStokIsleKarti : public QWidget {
    Q_OBJECT
public:
    FatStokIsleKarti(Kapsayici &oturum, qint64 faturaId, QWidget *ust = nullptr);
    ~FatStokIsleKarti() override;

    bool mesgul() const { return mesgul_; }
    // The action buttons shown, by label, in order.
    QStringList eylemler() const;
    DpxDugme *dugme(const QString &etiket) const;
    const FsHazirlik *hazirlik() const;

    QCoro::Task<> stogaIsle();
    QCoro::Task<> stokDisi();
    QCoro::Task<> geriAl();

    // The open undo or mark: whether there is one, and its two ways on.
    bool belirsiz() const;
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> tekrarGonder();

private:
    void ciz();
    void tazele();
    // Runs a write with its success text; the confirmation was asked before.
    QCoro::Task<> calistir(QString tur, QString basari);
    // After a send or for the write taken up from disk: an open outcome is read back once.
    QCoro::Task<> sonuclandir(std::optional<QString> sonuc, QString tur, QString basari, bool soru);

    struct Izleme;
    Kapsayici &oturum_;
    qint64 faturaId_;
    std::unique_ptr<Izleme> izleme_;
    bool mesgul_ = false;
    // The id of one action on one posting state (its key): a second press after a lost answer goes
    // under it; the posting's next state brings a new one.
    QString kimlikIcin(const QString &anahtar);
    QString kimlikAnahtari_;
    QString kimlik_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
    QList<DpxDugme *> dugmeler_;
    YazmaAkisi<QString, FatHata> *akis_; // FsDurumAkisi
};

} // namespace tarvix
