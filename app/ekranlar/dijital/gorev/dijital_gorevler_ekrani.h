#pragma once

#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gorev/dj_gorev_panosu.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class DijitalGorevPenceresi;
class DjOncekiYazmalar;

// What a card being dragged carries: the task and the status of the column it stood in.
struct DjTasinan {
    DjGorev gorev;
    QString kaynak;
};

// "Görevler": the agency's tasks as a kanban board under the module header, one column per status
// (the server's, ordered by the planner's options, else the built-in six), one card per task. A
// user who may edit drags a card to another column (cancelling asks first): the card stands in
// its new column with a spinner until the answer, a failure puts it back, and a lost answer marks
// it uncertain until the board has read its columns again. Any card opens the task window;
// "Yeni Görev", Ctrl+N and a column's plus make a new one. Near an edge while dragging, the board
// scrolls on a 16 ms timer.
class DijitalGorevlerEkrani : public QWidget {
    Q_OBJECT
public:
    DijitalGorevlerEkrani(Kapsayici &oturum, qint64 cariId, QWidget *ust = nullptr);
    ~DijitalGorevlerEkrani() override;

    qint64 cariSuzgeci() const { return cariId_; }
    bool arsiv() const { return arsiv_; }
    void cariSec(qint64 cariId);
    void arsivAyarla(bool arsiv);
    // The columns shown now, with the tasks placed in them.
    const QList<DjPanoKolonu> &kolonlar() const { return kolonlar_; }
    const QHash<qint64, QString> &yerelDurum() const { return yerelDurum_; }
    const QSet<qint64> &tasinanlar() const { return tasinanlar_; }
    bool belirsiz(qint64 id) const { return belirsizler_.contains(id); }
    bool izin() const;
    bool surukleniyor() const { return surukleniyor_; }
    double kenarHizi() const { return kenarHizi_; }
    QTimer *kenarZamanlayici() const { return kenarZamanlayici_; }
    QScrollArea *satir() const { return satir_; }
    // The new task an earlier run left open, with its band.
    DjOncekiYazmalar *oncekiler() const { return oncekiler_; }

    void tazele();
    QCoro::Task<> yeni(QString durum = {});
    QCoro::Task<> ac(DjGorev gorev, QString kolon);
    QCoro::Task<> tasi(DjTasinan tasinan, QString hedef, QString hedefEtiketi);
    // The pointer's x in the scrolling row while a card is dragged.
    void kenardaKaydir(double x);
    void kaydir();
    void surukleBasladi(const DjTasinan &t);
    void surukleBitti();
    const std::optional<DjTasinan> &suruklenen() const { return suruklenen_; }

    // For tests: the questions, the error box and the task window.
    void onaySorusuAyarla(std::function<QCoro::Task<bool>(QString baslik)> s) { onay_ = std::move(s); }
    void hataGosterAyarla(DjHataGoster h) { hataGoster_ = std::move(h); }
    void
    pencereAyarla(std::function<QCoro::Task<bool>(qint64 cariId, std::optional<DjGorev>, QString durum)> p) {
        pencere_ = std::move(p);
    }

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void izle();
    void ciz();
    void panoyuKur();
    void yukseklikAyarla();
    QCoro::Task<bool> sor(QString baslik, QString metin);
    QCoro::Task<> hata(QString baslik, QString metin);

    Kapsayici &oturum_;
    qint64 cariId_ = 0;
    bool arsiv_ = false;
    DijitalGorevlerSaglayici::Izleme izleme_;
    DijitalPlanMetaSaglayici::Izleme meta_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::optional<QList<DjGorevKolonu>> son_;
    QList<DjPanoKolonu> kolonlar_;
    QHash<qint64, QString> yerelDurum_;
    QSet<qint64> tasinanlar_;
    QSet<qint64> belirsizler_;
    std::optional<DjTasinan> suruklenen_;
    bool surukleniyor_ = false;
    bool cizBekliyor_ = false;
    double kenarHizi_ = 0;
    QTimer *kenarZamanlayici_ = nullptr;
    int yatayKonum_ = 0;
    std::function<QCoro::Task<bool>(QString)> onay_;
    DjHataGoster hataGoster_;
    std::function<QCoro::Task<bool>(qint64, std::optional<DjGorev>, QString)> pencere_;

    QScrollArea *sayfaKaydirma_ = nullptr;
    QWidget *sayfa_ = nullptr;
    QVBoxLayout *sayfaDuzeni_ = nullptr;
    DjOncekiYazmalar *oncekiler_ = nullptr;
    QWidget *suzgecKarti_ = nullptr;
    QWidget *notYeri_ = nullptr;
    QWidget *pano_ = nullptr;
    QScrollArea *satir_ = nullptr;
};

} // namespace tarvix
