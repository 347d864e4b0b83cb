#pragma once

// The window a reservation is written in: the guest's data on the left, the chosen hall's tables
// with that day's other reservations on the right (conflicts within two hours, short tables and
// occupied ones marked). Its save runs through kfRezYaz and keeps the request id while the body
// stays the same, so a save repeated after an uncertain end cannot book twice.

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_rez_yaz.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"

#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QGridLayout;
class QShortcut;
class QVBoxLayout;

namespace tarvix {

class KafeRezervasyonIstemci;
class KfGirdi;
class KfYazi;

class KafeRezervasyonFormu : public QWidget {
    Q_OBJECT
public:
    struct Girdi {
        QString bugun{};             // the server's today
        QList<KafeSalon> salonlar{}; // as the screen last read them
        QDateTime simdi{};           // the screen's server-corrected moment
        QString tarih{};             // the proposed day
        std::optional<KafeRezervasyon> mevcut{};
    };
    KafeRezervasyonFormu(KafeRezervasyonIstemci &istemci, Girdi girdi, QWidget *ust = nullptr);
    ~KafeRezervasyonFormu() override;

    // The quick times still offered: on today those from now − 30 minutes on.
    QStringList hizliSaatler() const;
    // The day's other reservations of a table, without the one being edited.
    QList<KafeRezervasyon> masadakiler(qint64 masaId) const;
    // Within 120 minutes either way of the typed time.
    bool cakisir(const KafeRezervasyon &r) const;
    // The first message, or none; the field messages are shown.
    std::optional<QString> yerelDogrula();
    const QMap<QString, QString> &alanHatalari() const { return alanHatalari_; }
    const QString &genelHata() const { return genelHata_; }
    qint64 masaId() const { return masaId_; }
    qint64 salonId() const { return salonId_; }
    void salonSec(qint64 id);
    void masaSec(qint64 id);
    void tarihSec(const QString &tarih);
    KfGirdi *adAlani() const { return ad_; }
    KfGirdi *telefonAlani() const { return tel_; }
    KfGirdi *saatAlani() const { return saat_; }
    void kisiAyarla(int kisi);
    // The test's answers to the questions, else the real dialogs.
    void yazAyariAyarla(KafeRezYazAyari ayar) { yazAyari_ = std::move(ayar); }
    const KafeRezYazimHafizasi &hafiza() const { return hafiza_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    // Something was typed or chosen since the form opened: a close asks first.
    bool kirli() const { return govde() != acilis_; }
    // The window's keys take over Ctrl+S: two shortcuts on one key would each give way to the
    // other and neither save.
    void kaydetTusunuBirak();

    QCoro::Task<> kaydet();
    QCoro::Task<> gunuYukle(QString tarih);
    // Set by a successful save, before kaydedildi.
    std::shared_ptr<std::optional<KafeRezYazmaSonucu>> sonuc() const { return sonuc_; }

    // As tall as its minimum at least: the hall's tables on the right scroll on their own, and a
    // window sized by the left column alone would scroll the whole form as well.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSize()); }
    bool hasHeightForWidth() const override { return false; }

Q_SIGNALS:
    void kaydediliyorDegisti(bool kaydediliyor);
    void kaydedildi();

private:
    KafeRezGovde govde() const;
    void solCiz();
    void sagCiz();
    QDate bugunTarihi() const;

    KafeRezervasyonIstemci &istemci_;
    Girdi girdi_;
    QString tarih_;
    int kisi_ = 2;
    qint64 masaId_ = 0;
    qint64 salonId_ = 0;
    KafeRezDurum durum_ = KafeRezDurum::onaylandi;
    QMap<QString, QList<KafeRezervasyon>> gunler_;
    QMap<QString, QString> gunHatalari_;
    bool kaydediliyor_ = false;
    KafeRezGovde acilis_; // the form's values as it opened
    QString genelHata_;
    QMap<QString, QString> alanHatalari_;
    KafeRezYazimHafizasi hafiza_;
    KafeRezYazAyari yazAyari_;
    std::shared_ptr<std::optional<KafeRezYazmaSonucu>> sonuc_ =
        std::make_shared<std::optional<KafeRezYazmaSonucu>>();

    KfGirdi *ad_;
    KfGirdi *tel_;
    KfGirdi *saat_;
    KfGirdi *not_;
    QWidget *tarihKutusu_;
    QWidget *saatHaplari_;
    QWidget *kisiKutusu_;
    QWidget *durumKutusu_ = nullptr;
    QMap<QString, KfYazi *> hataYazilari_;
    QWidget *sag_;
    KfYazi *genelHataYazisi_;
    QShortcut *kaydetTusu_;
};

// Opens the form; the save's result, or none when closed without saving.
QCoro::Task<std::optional<KafeRezYazmaSonucu>>
kafeRezervasyonFormuAc(QWidget *baglam, KafeRezervasyonIstemci &istemci, KafeRezervasyonFormu::Girdi girdi);

} // namespace tarvix
