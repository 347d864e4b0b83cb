#pragma once

#include "app/ekranlar/dijital/dj_akis_sahibi.h"
#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gorev/dj_gorev_formu.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DjPlanKabugu;
class DjPlanSayacliEtiket;
class DpxFormDurumu;
class DjPlanCokSatir;
class DpxGirdi;
class Kapsayici;

// One agency task created, viewed, edited or deleted, in the planning shell (640): a task opened
// by id is looked for in the board's list, then in its archive. A new task is a create on the
// flow "gorev:yeni" (the module's pending file, never resent by itself: a lost answer keeps the
// window, and pressing again with the same input asks, then goes under the same id); an edit and
// a delete keep their request id while they are unchanged and until they are settled. Every
// write ends in the calendar's refresh (a task with a due day is an event with a reminder on the
// company calendar).
class DijitalGorevPenceresi : public QWidget {
    Q_OBJECT
public:
    using Akis = DjKayitAkisi;
    using Soru = std::function<QCoro::Task<bool>(QString baslik)>;
    using HataGoster = DjHataGoster;

    DijitalGorevPenceresi(Kapsayici &oturum, qint64 cariId, std::optional<DjGorev> gorev, qint64 gorevId,
                          QString durum, QWidget *ust = nullptr);
    ~DijitalGorevPenceresi() override;

    void kabukAyarla(DjPlanKabugu *kabuk);
    void soruAyarla(Soru s) { soru_ = std::move(s); }
    void hataGosterAyarla(HataGoster h) { hataGoster_ = std::move(h); }
    void tarihSecimiAyarla(std::function<QCoro::Task<std::optional<QDate>>(QDate)> s) {
        tarihSec_ = std::move(s);
    }

    DjGorevFormu &form() { return form_; }
    const DjGorevFormu &form() const { return form_; }
    bool yukleniyor() const { return yukleniyor_; }
    std::exception_ptr yukleHatasi() const { return yukleHatasi_; }
    // A save or a delete runs (the shell's state, or the window's own without a shell).
    bool kaydediliyor() const;
    bool duzenleme() const { return form_.gorevId > 0; }
    bool duzenleyebilir() const;
    bool silebilir() const;
    bool kirli() const;
    std::optional<DjPlanMeta> meta() const;
    DpxGirdi *baslikGirdisi() const { return baslik_; }
    Akis *yeniAkisi() const { return yeniAkis_; }
    // The new task's flow's owner, handed to the opener so that it outlives the box.
    QObject *akisiDevret();

    QCoro::Task<> yukle();
    void yenidenYukle();
    QCoro::Task<> kaydet();
    QCoro::Task<> sil();
    QCoro::Task<> teslimSec();
    void oncelikSec(const QString &kod);
    void teslimTemizle();

private:
    void ciz();
    void formuKur();
    void parcalariCiz();
    void kabuguGuncelle();
    QCoro::Task<bool> sor(QString baslik, QString metin, QStringList maddeler, QString dugme);
    QCoro::Task<> hata(QString baslik, QString metin);
    void yazildi();
    DpxFormDurumu &durum();

    Kapsayici &oturum_;
    DjGorevFormu form_;
    QString ilkDurumArgumani_;
    bool yukleniyor_ = false;
    std::exception_ptr yukleHatasi_;
    QPointer<DpxFormDurumu> kendiDurumu_;
    Json ilkGovde_ = Json::object();
    DijitalPlanMetaSaglayici::Izleme meta_;
    DijitalYetkiSaglayici::Izleme yetki_;
    QPointer<DjPlanKabugu> kabuk_;
    Akis *yeniAkis_ = nullptr;
    DjAkisSahibi akisSahibi_;
    Soru soru_;
    HataGoster hataGoster_;
    std::function<QCoro::Task<std::optional<QDate>>(QDate)> tarihSec_;

    QVBoxLayout *dikey_ = nullptr;
    QWidget *icerik_ = nullptr;
    bool formVar_ = false;
    DpxGirdi *baslik_ = nullptr;
    DjPlanSayacliEtiket *sayac_ = nullptr;
    DjPlanCokSatir *aciklama_ = nullptr;
    QWidget *seciciler_ = nullptr;
    QWidget *cipler_ = nullptr;
    QWidget *tarihDurum_ = nullptr;
    QWidget *kilitNotu_ = nullptr;
};

struct DjGorevPenceresiAyari {
    std::function<void(DijitalGorevPenceresi *)> acildi{};
};

// Opens the task window modally (an outside click does not close it); true when the task was
// saved or deleted.
QCoro::Task<bool> dijitalGorevPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 cariId,
                                        std::optional<DjGorev> gorev, qint64 gorevId = 0, QString durum = {},
                                        DjGorevPenceresiAyari ayar = {});

} // namespace tarvix
