#pragma once

#include "app/ekranlar/ayarlar/ekran/kullanicilar_ekrani.h"
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"

#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class SatirMesgulleri;

class DpxDugme;
class DpxListeEkrani;
class DpxListeKarti;
class Kapsayici;

// "/ayarlar/roller": the company's user groups (a group is a template of rights) with their users'
// counts. "Yeni Grup" and a row's edit open the group window with the rights matrix. System groups are marked
// and never offered for deletion; deleting another asks first, its row busy while the request runs, and the
// groups and users are read again after it. Without the right to manage users only the no-permission card
// shows and nothing is fetched. The last list stays through reloads and failed reloads.
class KullaniciGruplariEkrani : public QWidget {
    Q_OBJECT
public:
    KullaniciGruplariEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~KullaniciGruplariEkrani() override;

    bool yetkili() const { return yetkili_; }
    DpxListeKarti *kart() const { return kart_; }
    const std::optional<QList<AyGrup>> &sonListe() const { return sonListe_; }
    // The ids of the rows whose group is being read or deleted.
    const QSet<QString> &mesgul() const;

    void tazele();
    QCoro::Task<> sil(qint64 id);
    // The group window for a group (its rights read first) or a new one, after the catalogue.
    QCoro::Task<> pencere(std::optional<AyGrup> grup);
    bool hazirlaniyor() const { return hazirlaniyor_; }
    void onayAyarla(KullaniciOnayi onay) { onay_ = std::move(onay); }

    // The delete question's lines for a group.
    static QStringList silmeMaddeleri(const AyGrup &g);

private:
    void izleyiciDegisti();
    void ciz();

    Kapsayici &oturum_;
    bool yetkili_ = false;
    std::optional<QList<AyGrup>> sonListe_;
    SatirMesgulleri *mesguller_ = nullptr;
    AyGruplarSaglayici::Izleme izleme_;
    DpxListeEkrani *liste_ = nullptr;
    DpxListeKarti *kart_ = nullptr;
    DpxDugme *yenile_ = nullptr;
    DpxDugme *yeniDugme_ = nullptr;
    bool hazirlaniyor_ = false;
    KullaniciOnayi onay_;
};

} // namespace tarvix
