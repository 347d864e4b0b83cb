#pragma once

#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/odeme/dijital_odemeler_denetleyici.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class DpxBaglanti;
class SatirMesgulleri;
class DpxKpi;
class DpxListeKarti;
template <class T> class DpxSecici;

// "Ödeme ve Tahsilat": the payments the agency expects from its clients under the module
// header, the three totals that filter by state, the client and state choices, the table with
// its row actions (collect, edit, delete with confirmation), the numbered pager, and a band of
// the payment writes whose outcome is still open, each settled there by reading it back,
// counting it stored or sending it again under its id.
class DijitalOdemelerEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    DijitalOdemelerEkrani(Kapsayici &oturum, const QString &durum, qint64 cariId, QWidget *ust = nullptr);
    ~DijitalOdemelerEkrani() override;

    DijitalOdemelerDenetleyici &denetleyici() const { return *denetleyici_; }
    QList<DpxKpi *> kutucuklar() const;
    DpxSecici<qint64> *musteriSecici() const { return musteri_; }
    DpxSecici<QString> *durumSecici() const { return durum_; }
    DpxBaglanti *temizle() const { return temizle_; }
    QWidget *belirsizBandi() const { return bant_; }
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }
    // The actions a row offers now, by key ("tahsil", "duzenle", "sil").
    QStringList satirEylemleri(const DjOdeme &odeme) const;
    bool satirMesgul(qint64 id) const;

    QCoro::Task<> yeniOdeme();
    QCoro::Task<> duzenle(DjOdeme odeme);
    QCoro::Task<> tahsilEt(DjOdeme odeme);
    QCoro::Task<> sil(DjOdeme odeme);
    // For tests: another question in place of the kit's confirmations before a delete.
    void onaySorusuAyarla(std::function<QCoro::Task<bool>(bool ikiKez)> soru) { onay_ = std::move(soru); }

private:
    // What the table's rows were last made from: the page's rows (by their shared data, which a
    // new answer never reuses), the day, the rights the name's link and the row actions ask and
    // the filter. The link is drawn while the rights are unknown, the actions only once they are
    // known: both are kept, or rights that came after the page left it without its actions.
    struct TabloImzasi {
        const void *satirlar = nullptr;
        qsizetype adet = -1;
        QDate bugun;
        bool adBaglanti = false;
        QStringList eylemHaklari;
        qint64 cariId = 0;
        QString durum;
        bool operator==(const TabloImzasi &) const = default;
    };

    void yenile();
    // The write rights the row actions are made from ("edit", "delete"), none while unknown.
    QStringList eylemHaklari() const;
    void kutucuklariYenile();
    void suzgecleriYenile();
    // imza: the rows' signature as just taken (tabloImzasi), else taken now.
    void tabloyuYenile(std::optional<TabloImzasi> imza = std::nullopt);
    void bandiYenile();
    void listeleriTazele();
    QCoro::Task<> bantEylemi(QString anahtar, int eylem);
    QCoro::Task<bool> silinsinMi(bool tahsilli, QString metin, QStringList maddeler);

    Kapsayici &oturum_;
    DijitalOdemelerDenetleyici *denetleyici_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::function<QDate()> bugun_;
    std::function<QCoro::Task<bool>(bool)> onay_;
    DpxListeKarti *kart_ = nullptr;
    QWidget *kutuYeri_ = nullptr;
    QWidget *kutular_ = nullptr;
    QString kutuImzasi_;
    DpxSecici<qint64> *musteri_ = nullptr;
    DpxSecici<QString> *durum_ = nullptr;
    DpxBaglanti *temizle_ = nullptr;
    QWidget *bant_ = nullptr;
    QVBoxLayout *bantSatirlari_ = nullptr;
    SatirMesgulleri *mesguller_ = nullptr;
    bool duzeltmeBekliyor_ = false;
    // The least widths the columns were last given, measured from a page's cells.
    QList<qreal> olculenler_;
    std::optional<TabloImzasi> tabloImzasi() const;
    std::optional<TabloImzasi> tabloImzasi_;
};

} // namespace tarvix
