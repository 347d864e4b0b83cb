#pragma once

#include "app/ekranlar/personel/cihaz_formu.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <optional>

namespace tarvix {

class DpxDugme;
class DpxFormDurumu;
class DpxGirdi;
class FormBekcisi;
class Kapsayici;

// A device's last-seen text: "hiç" for none, "—" for a zero date, else day.month.year and the time.
QString cihazSonGorulme(const QString &metin);

// The register of time-attendance and door devices for "/personel/cihaz-ayarlar": the notice that
// it is an inventory only, the table (name and serial, type, IP, status, last seen, the row's edit
// and delete) and the side card "Yeni Cihaz" / "Cihazı Düzenle" by the create and edit rights,
// beside the table from 1100 px (340 wide) and above it below that. The save checks the name and
// the IP address first and sends nothing on an error; it goes on the staff write flow of its path,
// so after a lost answer the same input goes again under its request id (the list reloaded
// first, to show whether it was stored); a typed form holds the route.
class PersonelCihazEkrani : public PersonelIskelet {
    Q_OBJECT
public:
    explicit PersonelCihazEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~PersonelCihazEkrani() override;

    void _duzenle(const PersonelCihazi &cihaz);
    void _kaydet();
    void _temizle();
    void _sil(const PersonelCihazi &cihaz);

    const CihazFormVerisi &formVerisi() const { return veri_; }
    const QHash<QString, QString> &alanHatalari() const { return hatalar_; }
    QString hataSeridi() const { return serit_; }
    bool kaydediyor() const;
    // The buttons every row offers under the rights, by their tooltips.
    QStringList satirDugmeleri() const { return satirDugmeleri_; }

private:
    void ciz();
    QWidget *formKarti(const PersonelSecenekleri &sec);
    QWidget *tabloKarti(const CihazListesi &liste, const PersonelSecenekleri &sec,
                        const PersonelIzinleri &izin);
    QCoro::Task<> kaydet();
    QCoro::Task<> sil(PersonelCihazi cihaz);

    Kapsayici &oturum_;
    CihazListesiSaglayici::Izleme liste_;
    PersonelSecenekSaglayici::Izleme secenek_;
    FormBekcisi *bekci_;
    QWidget *govde_;
    CihazFormVerisi veri_;
    CihazFormVerisi ilk_;
    QHash<QString, QString> hatalar_;
    QString serit_;
    // The save's state: the form frame is made again on each draw.
    DpxFormDurumu *kayit_;
    QStringList satirDugmeleri_;
};

} // namespace tarvix
