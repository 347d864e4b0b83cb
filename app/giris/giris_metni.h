#pragma once

#include <QString>

namespace tarvix {

class Kapsayici;

// Every text of the login screen in one language. Shown unchanged, except beklenmeyenYanit whose
// "{kod}" is replaced by an HTTP status code.
struct GirisMetni {
    QString baslik;
    QString altBaslik;
    QString eposta;
    QString epostaIpucu;
    QString sifre;
    QString beniHatirlaYazisi;
    QString sifremiUnuttum;
    QString girisYap;
    QString hesabinYokMu;
    QString kayitOl;
    QString cebinizde;
    QString cebinizdeAciklama;
    QString iphoneIcin;
    QString androidIcin;
    QString muhasebePortali;
    QString girisYapiliyor;
    QString girisBasarili;
    QString kimlikHatali;
    QString genelHata;
    QString oturumDogrulandi;
    QString alanHazirlaniyor;
    QString epostaGecersiz;
    QString sifreKisa;
    QString sifreyiGoster;
    QString sifreyiGizle;
    QString metrik;
    QString baglantiyiTestEt;
    QString istekGonderilemedi;
    QString beklenmeyenYanit;
    QString oturumSaklanamaz; // under the remember-me box where no keyring keeps the session

    static const GirisMetni &turkce();
    static const GirisMetni &ingilizce();
    // English for "en", Turkish for anything else.
    static const GirisMetni &dil(const QString &kod);
};

// The text table of the container's current language: what the login screen reads and redraws
// with when the language changes (watch DilNotifier::degisti).
const GirisMetni &girisMetniProvider(Kapsayici &kapsayici);

} // namespace tarvix
