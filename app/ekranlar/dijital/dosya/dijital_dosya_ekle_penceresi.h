#pragma once

#include "app/ekranlar/dijital/dj_akis_sahibi.h"
#include "app/ekranlar/dijital/dj_hata_kutusu.h"
#include "app/ekranlar/dijital/dj_kayit_akisi.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_adayi.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxFormDurumu;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;

// The body of "Dosya / Link Ekle": files for a client's archive (picked or dropped, checked by
// kind and size, uploaded strictly one after another) or one external design link. Every upload
// is a create on a flow of its own ("dosya:<request id>" in the module's pending file, never resent
// by itself): a lost answer marks its row uncertain, and the user is asked before the same file
// goes again under the same id. The link is a create on "link:yeni" the same way.
class DijitalDosyaEklePenceresi : public QWidget {
    Q_OBJECT
public:
    using Akis = DjKayitAkisi;
    using HataGoster = DjHataGoster;
    using Soru = std::function<QCoro::Task<bool>(QString baslik, QStringList maddeler)>;
    using DosyaSecici = std::function<QStringList(QWidget *ust)>;

    DijitalDosyaEklePenceresi(Kapsayici &oturum, QList<DjDosyaCarisi> cariler, DjSozluk kategoriler,
                              qint64 ilkCari, QWidget *ust = nullptr);
    ~DijitalDosyaEklePenceresi() override;

    void pencereAyarla(DpxFormPenceresi *pencere);
    void hataGosterAyarla(HataGoster h) { hataGoster_ = std::move(h); }
    void soruAyarla(Soru s) { soru_ = std::move(s); }
    void dosyaSeciciAyarla(DosyaSecici s) { dosyaSecici_ = std::move(s); }

    int mod() const { return mod_; }
    void modSec(int mod);
    qint64 cariId() const { return cariId_; }
    void cariSec(qint64 id);
    const QString &kategori() const { return kategori_; }
    void kategoriSec(const QString &kod);
    const DjSozluk &yuklemeKategorileri() const { return yuklemeKategorileri_; }
    const QList<DjDosyaAdayi> &adaylar() const { return adaylar_; }
    void adayCikar(quint64 anahtar);
    // An upload run or the link's save is going (the editor's state is busy).
    bool mesgul() const;
    bool surukleniyor() const { return surukleniyor_; }
    // Whether the drop area takes files now (never while busy).
    bool birakmaAcik() const;
    QString linkHatasi() const { return linkHatasi_; }
    DpxGirdi *linkAdi() const { return linkAdi_; }
    DpxGirdi *linkAdresi() const { return linkAdresi_; }
    // Anything the user would lose by closing.
    bool kirli() const;

    // One pick or drop; refused files are told in one toast.
    void ekle(const QList<DjSecilenDosya> &dosyalar);
    void sec();
    QCoro::Task<> yukle();
    QCoro::Task<> linkEkle();
    // The flows of the candidates (closed with the dialog) and of the link.
    Akis *yuklemeAkisi(quint64 anahtar) const { return akislar_.value(anahtar); }
    Akis *linkAkisi() const { return linkAkisi_; }
    // The flows' owner, handed to the opener: it outlives the box, so that the pending records
    // can go once the box is closed (djDosyaAkislariniBirak).
    QObject *akislariDevret();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    void ciz();
    void adaylariCiz();
    // The editor's state: its window's, else (a body not put in a window) the body's own.
    DpxFormDurumu &durum() const;
    void mesgulDegisti();
    // The files of one run, strictly one after another, each outcome on its row: how many were
    // stored (none once the body is gone).
    QCoro::Task<std::optional<int>> yuklemeleriGonder(QList<quint64> calisma, QString kategori);
    Akis *akisAl(const DjDosyaAdayi &a);
    DjDosyaAdayi *aday(quint64 anahtar);
    QCoro::Task<> hata(QString baslik, QString metin);
    QCoro::Task<bool> sor(QString baslik, QStringList maddeler);

    Kapsayici &oturum_;
    QList<DjDosyaCarisi> cariler_;
    DjSozluk kategoriler_;
    DjSozluk yuklemeKategorileri_;
    int mod_ = 0;
    qint64 cariId_ = 0;
    QString kategori_;
    bool elleSecildi_ = false;
    QList<DjDosyaAdayi> adaylar_;
    quint64 sonrakiAnahtar_ = 0;
    bool surukleniyor_ = false;
    QString linkHatasi_;
    QHash<quint64, Akis *> akislar_;
    DjAkisSahibi akisSahibi_;
    Akis *linkAkisi_ = nullptr;
    QPointer<DpxFormPenceresi> pencere_;
    DpxFormDurumu *kendiDurumu_ = nullptr;
    HataGoster hataGoster_;
    Soru soru_;
    DosyaSecici dosyaSecici_;

    QWidget *modSecimi_ = nullptr;
    QWidget *linkBolumu_ = nullptr;
    QWidget *dosyaBolumu_ = nullptr;
    QWidget *linkCariYeri_ = nullptr;
    QWidget *dosyaSecicileri_ = nullptr;
    QWidget *birakma_ = nullptr;
    QLabel *birakmaMetni_ = nullptr;
    QLabel *linkHataKutusu_ = nullptr;
    QWidget *satirlar_ = nullptr;
    DpxGirdi *linkAdi_ = nullptr;
    DpxGirdi *linkAdresi_ = nullptr;
};

// Drops the pending records of the flows under sahip (a closed dialog's) and deletes it.
QCoro::Task<> djDosyaAkislariniBirak(QObject *sahip);

struct DjDosyaEkleAyari {
    std::function<void(DijitalDosyaEklePenceresi *)> acildi{};
};

// Opens the dialog modally (a click outside does not close it); true after a successful upload
// run or link.
QCoro::Task<bool> dijitalDosyaEkle(QWidget *baglam, Kapsayici &oturum, QList<DjDosyaCarisi> cariler,
                                   DjSozluk kategoriler, qint64 cariId, DjDosyaEkleAyari ayar = {});

} // namespace tarvix
