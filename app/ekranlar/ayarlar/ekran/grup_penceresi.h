#pragma once

#include "app/ekranlar/ayarlar/veri/ay_kayitlari.h"
#include "app/ekranlar/ayarlar/veri/ay_yetkiler.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;

namespace tarvix {

class AyHataKutusu;
class AyarHata;
class DpxAlan;
class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

// "Yeni Kullanıcı Grubu" / "Grubu Düzenle · <name>": the name (a system group's locked), the
// description and the rights as a matrix, one block per module of the catalogue with its
// "Tümünü seç". Rights the group holds that the catalogue lacks stay selected and go back
// unchanged. A new group goes on the uncertain-write flow with the module's pending file: its id
// stays while the input is unchanged, an open outcome is read back from the groups by name and
// only "Tekrar dene" or "Kaydedildi say" is offered until it is settled. Closing while changed
// asks first; nothing closes it while a save runs. Hands back the server's message.
class GrupPenceresi : public DpxFormPenceresi {
    Q_OBJECT
public:
    GrupPenceresi(Kapsayici &oturum, std::optional<AyGrup> grup, QList<AyYetkiModulu> katalog,
                  QSet<qint64> secili, QWidget *ust = nullptr);
    ~GrupPenceresi() override;

    // Columns of the matrix for an available width: one per 240 px, 1 to 4.
    static int sutunSayisi(int genislik);

    const QSet<qint64> &secili() const { return secili_; }
    bool sistem() const { return grup_ && grup_->sistem; }
    void yetkiSec(qint64 id, bool secili);
    void moduluSec(const QString &modul, bool hepsi);
    bool modulTamami(const QString &modul) const;
    QString modulBasligi(const QString &modul) const;
    QString sayimMetni() const;
    QString hataMetni() const;
    bool belirsiz() const;
    DpxGirdi *adGirdisi() const { return ad_; }
    DpxGirdi *aciklamaGirdisi() const { return aciklama_; }
    const std::optional<QString> &sonuc() const { return sonuc_; }
    YazmaAkisi<QString, AyarHata> *akis() const { return akis_; }

    QCoro::Task<> kaydet();
    QCoro::Task<> kaydedildiSay();

    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, Kapsayici &oturum,
                                                  std::optional<AyGrup> grup, QList<AyYetkiModulu> katalog,
                                                  QSet<qint64> secili);

private:
    struct Blok;
    void guncelle();
    void hataGoster(const QString &mesaj, bool adHatasi);

    Kapsayici &oturum_;
    std::optional<AyGrup> grup_;
    QList<AyYetkiModulu> katalog_;
    QSet<qint64> secili_;
    QSet<qint64> ilkSecili_;
    DpxGirdi *ad_ = nullptr;
    DpxGirdi *aciklama_ = nullptr;
    DpxAlan *adAlani_ = nullptr;
    QLabel *sayim_ = nullptr;
    QList<Blok *> bloklar_;
    AyHataKutusu *hataKutusu_ = nullptr;
    QWidget *belirsizBandi_ = nullptr;
    QLabel *belirsizMetni_ = nullptr;
    YazmaAkisi<QString, AyarHata> *akis_ = nullptr;
    std::optional<QString> sonuc_;
};

} // namespace tarvix
