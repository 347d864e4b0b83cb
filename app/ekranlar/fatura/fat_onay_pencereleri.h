#pragma once

// The two windows of the approval box, the only places the desktop writes approval decisions: one
// invoice approved or rejected (with the GİB answer where the owner gives one), and every
// actionable task approved one after another. Both write through fatYazmaCalistir under a request
// id per content and, when an answer is lost, read the box again to tell whether it took effect.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_pencereler.h"

#include <qcoro/qcorotask.h>

class QCheckBox;
class QLabel;
class QProgressBar;

namespace tarvix {

class FatIstemci;
class FatNotAlani;
class FatSecimSatiri;

// The deadline line of a GİB answer: "" without a date; "Yanıt süresi 12.03.2025 tarihinde doldu;
// …" once it passed; else "Yanıt için son gün: 12.03.2025 (3 gün kaldı)".
QString fatGibSureMetni(const FatGibYanit &gib);

// Whether a decision on the invoice took effect, by the box read again: the task is gone, no
// longer pending, in another state than before the decision (a non-owner's approval moves it on
// and leaves it active) or no longer the user's to decide.
QCoro::Task<bool> fatOnayIslendiMi(FatIstemci *istemci, qint64 faturaId, QString oncekiDurum);

// The invoice label of a task: its number, or "Fatura #" + id.
QString fatGorevNo(const FatOnayGorevi &gorev);

class FatKararPenceresi : public FatYazmaPenceresi {
    Q_OBJECT
public:
    FatKararPenceresi(Kapsayici &oturum, FatOnayGorevi gorev, bool sahip, bool red, QWidget *ust = nullptr);

    // The owner decides on a commercial invoice that waits for its GİB answer.
    bool gibModu() const { return gib_; }
    bool gibRed() const { return gibRed_; }
    void gibRedSec(bool evet);
    FatNotAlani *nedenAlani() const { return neden_; }
    QCoro::Task<> gonder();

protected:
    std::function<void()> eylem() override;
    void yenile() override;

private:
    FatOnayGorevi gorev_;
    bool sahip_, red_, gib_;
    bool gibRed_ = false;
    FatNotAlani *neden_ = nullptr;
    FatSecimSatiri *hayir_ = nullptr;
    FatSecimSatiri *evet_ = nullptr;
};

// Opens the decision window; true when the box must be loaded again.
QCoro::Task<bool> fatKararPenceresi(QWidget *baglam, Kapsayici &oturum, FatOnayGorevi gorev, bool sahip,
                                    bool red);

class FatTopluOnayPenceresi : public QWidget {
    Q_OBJECT
public:
    FatTopluOnayPenceresi(Kapsayici &oturum, QList<FatOnayGorevi> gorevler, bool sahip,
                          QWidget *ust = nullptr);

    const QList<FatOnayGorevi> &gibli() const { return gibli_; }
    const QList<FatOnayGorevi> &duz() const { return duz_; }
    QCheckBox *gibKutusu() const { return gibKutusu_; }
    DpxDugme *onayDugmesi() const { return onay_; }
    bool calisiyor() const { return calisiyor_; }
    bool bitti() const { return bitti_; }
    int onaylanan() const { return onaylanan_; }
    int atlanan() const { return atlanan_; }
    const QList<std::pair<QString, QString>> &hatalar() const { return hatalar_; }
    QString baslik() const;
    // What the body says, top to bottom (for the checks and the pictures).
    QStringList metinler() const;

    QCoro::Task<> baslat();
    static QCoro::Task<bool> ac(QWidget *baglam, FatTopluOnayPenceresi *pencere);

private:
    void ciz();

    Kapsayici &oturum_;
    QList<FatOnayGorevi> gorevler_, gibli_, duz_;
    bool sahip_;
    bool calisiyor_ = false, bitti_ = false;
    int onaylanan_ = 0, islenen_ = 0, toplam_ = 0, atlanan_ = 0;
    QList<std::pair<QString, QString>> hatalar_;
    QWidget *govde_ = nullptr;
    QCheckBox *gibKutusu_ = nullptr;
    DpxDugme *vazgec_ = nullptr;
    DpxDugme *onay_ = nullptr;
    QPointer<FatPencereKabugu> kabuk_;
};

QCoro::Task<bool> fatTopluOnayPenceresi(QWidget *baglam, Kapsayici &oturum, QList<FatOnayGorevi> gorevler,
                                        bool sahip);

} // namespace tarvix
