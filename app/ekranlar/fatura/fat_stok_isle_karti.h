#pragma once

// The card "Stok" of an incoming invoice's detail: whether the invoice went to warehouse stock,
// the lines posted with the cards they went to, and the three actions on the posting ("Stoğa
// İşle" through the posting window, "Stok dışı", "Geri Al"). It takes no room until the
// invoice's preparation has been read.

#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fs_istemci.h"

#include <QRgb>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class Kapsayici;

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

private:
    void ciz();
    void tazele();
    // Runs a write with its success text; the confirmation was asked before. kimlik: the id of an
    // open outcome's same action again.
    QCoro::Task<> calistir(QString tur, QString basari, QString kimlik = {});

    struct Izleme;
    Kapsayici &oturum_;
    qint64 faturaId_;
    std::unique_ptr<Izleme> izleme_;
    bool mesgul_ = false;
    FatIstemci::Kimlik kimlik_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
    QList<DpxDugme *> dugmeler_;
};

} // namespace tarvix
