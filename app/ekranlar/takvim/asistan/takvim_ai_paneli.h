#pragma once

// The calendar assistant at the foot of the calendar screen's side column: the server's
// suggestions about the company calendar (busy days, conflicts, payments due, overdue tasks, free
// and focus time, holiday preparation) as cards a user with the edit right analyses again,
// applies or dismisses, and the history of applied and dismissed ones, from which a dismissed one
// comes back. An apply is a write that may add an event or a reminder or move a task: it goes on
// the uncertain-write flow under a request id kept for the suggestion while its date is
// unchanged, with the calendar's pending file.

#include "app/ekranlar/takvim/tk_kayitlar.h"
#include "app/kit/dpx_onay.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class TakvimIstemci;
class TkHata;
struct SatirEylemiAyari;
struct SatirYaniti;
struct TkKayit;
template <class T, class E> class YazmaAkisi;

// What the panel opens: the kit's boxes and the calendar's windows by default; tests record them.
struct TakvimAiPencereleri {
    std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onayEtiketi, DpxOnayAyari ayar)>
        onay;
    std::function<QCoro::Task<>(QWidget *baglam, QString baslik, QString detay)> hata;
    std::function<void(QWidget *baglam, QString baslik, QString alt, bool hata)> bildirim;
    std::function<QCoro::Task<std::optional<QDate>>(QWidget *baglam, QString ad, QString mevcutBitis,
                                                    QDate enErken)>
        yeniTarih;
    std::function<QCoro::Task<>(QWidget *baglam, QList<TkEtkinlik> etkinlikler)> cakismalar;
    // The new-event form with the server's prefill; true when it was saved.
    std::function<QCoro::Task<bool>(QWidget *baglam, Json form)> etkinlikFormu;
    // Today, for the earliest new due date.
    std::function<QDate()> bugun;
};

class TakvimAiPaneli : public QWidget {
    Q_OBJECT
public:
    TakvimAiPaneli(Kapsayici &oturum, std::function<void(const QDate &)> gunGit, int yukseklikSiniri = 440,
                   TakvimAiPencereleri pencereler = {}, QWidget *ust = nullptr);
    ~TakvimAiPaneli() override;

    // The state, as the panel shows it.
    const std::optional<QList<TkAiOneri>> &oneriler() const { return oneriler_; }
    // The cards shown: the active suggestions with an id, and those whose apply has an open
    // outcome even when the list no longer holds them.
    QList<TkAiOneri> gosterilenler() const;
    bool analizEdiliyor() const { return analizEdiliyor_; }
    bool analizEdildi() const { return analizEdildi_; }
    bool isleniyor(qint64 id) const { return isleniyor_.contains(id); }
    // The suggestion's last apply ended without a known outcome.
    bool belirsiz(qint64 id) const;
    // The request id the suggestion's apply goes under now (empty when none is open).
    QString islemKimligi(qint64 id) const;
    bool gecmisAcik() const { return gecmisAcik_; }
    const std::optional<QList<TkAiOneri>> &gecmis() const;

    // The operations; each checks the edit right again when it starts.
    void yukle();
    void tekrarDene();
    void analizEt();
    void uygula(const TkAiOneri &oneri);
    void yoksay(const TkAiOneri &oneri);
    void geriAl(const TkAiOneri &oneri);
    void gecmisDegistir();
    void gecmisYukle();
    void gecmisiEskit();
    void takvimiTazele();
    bool duzenleyebilir() const;

Q_SIGNALS:
    // After every redraw.
    void cizildi();

private:
    using Akis = YazmaAkisi<TkAiSonuc, TkHata>;
    class Okuma;

    void onerilerGeldi();
    QCoro::Task<> analizIs();
    // A suggestion's row action as every write of it starts: the id marked as on its way (and
    // the panel drawn again), a failure in the panel's box under hataBasligi, no notice of its own.
    SatirEylemiAyari oneriAyari(qint64 id, QString hataBasligi);
    // An apply, as the row action: the question, the send (the new date asked between its two
    // writes when the server wants one), the failure's box, and what its answer opens after it.
    QCoro::Task<> uygulaIs(TkAiOneri oneri);
    // What an apply's send left for the reload after it.
    struct UygulamaSonu;
    QCoro::Task<bool> uygulamaSor(TkAiOneri oneri);
    QCoro::Task<SatirYaniti> uygulamaAdimlari(TkAiOneri oneri, std::shared_ptr<UygulamaSonu> son);
    QCoro::Task<SatirYaniti> gonder(TkAiOneri oneri, std::optional<QDate> tarih,
                                    std::shared_ptr<UygulamaSonu> son);
    QCoro::Task<std::optional<QDate>> yeniTarihSor(TkAiOneri oneri, std::optional<TkEtkinlik> etkinlik);
    QCoro::Task<> sonucuIsle(TkAiSonuc sonuc);
    QCoro::Task<> yoksayIs(TkAiOneri oneri);
    QCoro::Task<> geriAlIs(TkAiOneri oneri);
    // A dismissal's or an undo's whole step, as the row action: nothing for an id already on its
    // way or a user who may not edit; the id marked as on its way while istek runs; tamam once it
    // went through; a failure shown under baslik, the list yeniden reads first when the suggestion
    // is gone or the outcome is open.
    QCoro::Task<> oneriIsi(qint64 id, std::function<QCoro::Task<TkKayit>(TakvimIstemci &)> istek,
                           std::function<void()> tamam, QString baslik, void (TakvimAiPaneli::*yeniden)());
    QCoro::Task<> bekleyenleriSonuclandir();

    Akis *akis(qint64 id);
    void bekleyenleriAl();
    void ciz();
    QWidget *oneriBolumu(QWidget *ust);
    QWidget *gecmisBolumu(QWidget *ust);
    QString oneriImzasi() const;
    QString gecmisImzasi() const;

    Kapsayici &oturum_;
    std::function<void(const QDate &)> gunGit_;
    TakvimAiPencereleri pencereler_;

    // The suggestions shown: the last read's, or the analysis's answer, less those dismissed since.
    // Their read and the history's are whole lists on the list base, the newest read winning.
    std::unique_ptr<Okuma> okuma_;
    std::optional<QList<TkAiOneri>> oneriler_;
    std::exception_ptr hata_;
    bool analizEdiliyor_ = false;
    bool analizEdildi_ = false;
    QSet<qint64> isleniyor_;
    bool gecmisAcik_ = false;
    std::unique_ptr<Okuma> gecmisOkuma_;
    bool kendiTazelemesi_ = false;
    // The suggestions' apply flows, by suggestion id; those taken up from the pending file are
    // read back once the first list has come.
    QHash<qint64, Akis *> akislar_;
    // The cards' order as last drawn, where an open apply's card stays once the list drops it.
    QList<qint64> cizilenSira_;
    QSet<qint64> geriYuklenen_;
    // The calendar's pending file of this user and company, one for all the flows.
    std::shared_ptr<BekleyenYazmalar> dosya_;
    bool dosyaAlindi_ = false;

    QScrollArea *kaydirma_;
    QVBoxLayout *govde_;
    QWidget *analizDugmesi_;
    QPointer<QWidget> oneriBolumu_;
    QPointer<QWidget> gecmisBolumu_;
    QString oneriImzasi_;
    QString gecmisImzasi_;
};

} // namespace tarvix
