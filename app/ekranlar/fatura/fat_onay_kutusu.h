#pragma once

// "/fatura-onaylarim": the incoming invoices that wait for the signed-in user's decision, one card
// each, with the way to open the invoice, approve, reject or approve all at once. Every state shown
// is the server's; after any decision the whole box is read again.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class FatModulBaslik;
class Kapsayici;

// The state pill's (background, text) of an approval state, compared upper-cased.
std::pair<QRgb, QRgb> fatOnayDurumRengi(const QString &durum);

// One task: the invoice and its sender, the state pill, the amount, the GİB box of a commercial
// invoice, the actions the user may take and the approval history behind a toggle.
class FatOnayGorevKarti : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> ac, onayla, reddet;
    };
    FatOnayGorevKarti(const FatOnayGorevi &gorev, bool sahip, bool onayYetkisi, Eylemler eylemler,
                      QWidget *ust = nullptr);
    QList<DpxDugme *> dugmeler() const;
    bool gecmisAcik() const { return gecmisAcik_; }
    void gecmisiCevir();
    // The lock hint for an assigned task the user may not decide on; null otherwise.
    QLabel *kilitIpucu() const { return kilit_; }

private:
    bool gecmisAcik_ = false;
    QWidget *gecmis_ = nullptr;
    QLabel *kilit_ = nullptr;
    int gecmisSayisi_ = 0;
};

class FatOnayKutusuEkrani : public QWidget {
    Q_OBJECT
public:
    explicit FatOnayKutusuEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~FatOnayKutusuEkrani() override;

    QList<FatOnayGorevKarti *> kartlar() const;
    // The actionable tasks: those the user may decide on now, in the box's order.
    QList<FatOnayGorevi> islenebilir() const;
    DpxDugme *topluDugme() const { return toplu_; }

    void tazele();
    QCoro::Task<> karar(FatOnayGorevi gorev, bool red);
    QCoro::Task<> topluOnay();

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void ciz();

    Kapsayici &oturum_;
    FatOnaylarimSaglayici::Izleme kutu_;
    FatSecenekSaglayici::Izleme secenekler_;
    FatModulBaslik *baslik_ = nullptr;
    QVBoxLayout *govde_ = nullptr;
    QWidget *icerik_ = nullptr;
    DpxDugme *toplu_ = nullptr;
};

} // namespace tarvix
