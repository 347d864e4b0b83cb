/*
 * Builds a complete menu tree from constants in the code, without reading any JSON.
 * yerlesikMenuAgaci holds a table of modules with their sub-entries, modul turns each row into the
 * type that the server's menu also uses, and cizim wraps the row's drawing into a full SVG text.
 * The rows are plain C strings in UTF-8 and become QString only during that step. No state is kept
 * between calls, so each call makes a new tree.
 */
#include "app/tarvix_shared/features/menu/yerlesik_menu.h"

namespace tarvix {

namespace {

// Puts the shared svg element around a drawing. govde must be only the inner elements, laid out
// for a box of 24 by 24; colour, line width and round ends come from here, so a drawing normally
// sets none of them. With fill="none" shapes appear as outlines, and currentColor leaves the line
// colour to the place where the icon is shown.
QString cizim(const char *govde) {
    return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                          R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" )"
                          R"(stroke-linejoin="round">)") +
           QString::fromUtf8(govde) + QStringLiteral("</svg>");
}

// Four squares of 7 units that start at 3 and 14: the first ends at 10, which leaves a gap of 4,
// and the second ends at 21, which leaves the same margin of 3 as on the left. Neighbouring
// literals are joined with nothing between them, so the blank at the end of a piece is part of the
// markup.
const char *const kIzgara =
    R"(<rect x="3" y="3" width="7" height="7" rx="1.5"/><rect x="14" y="3" width="7" )"
    R"(height="7" rx="1.5"/><rect x="3" y="14" width="7" height="7" rx="1.5"/>)"
    R"(<rect x="14" y="14" width="7" height="7" rx="1.5"/>)";
// The blank before the break keeps two numbers apart: without it "2.4" and "6.5" would join to
// "2.46.5" and bend the curve. In "2.4.3" no blank is needed, because a second point starts a new
// number in SVG path data.
const char *const kIkiKisi =
    R"(<circle cx="9" cy="8" r="3.5"/><path d="M2.5 20c0-3.6 2.9-6 6.5-6s6.5 2.4 )"
    R"(6.5 6"/><circle cx="17" cy="9" r="2.5"/><path d="M17.5 14c2.4.3 4 2.3 4 5"/>)";
// The outline runs from 2.5 to 21.5. Half of the line width of 2 lies outside it, so the ink
// reaches from 1.5 to 22.5 and is not cut off by the box.
const char *const kCanta = R"(<rect x="2.5" y="7" width="19" height="13" rx="2"/><path d="M9 7V5.5A1.5 1.5 )"
                           R"(0 0 1 10.5 4h3A1.5 1.5 0 0 1 15 5.5V7"/><path d="M12 10.5v6M9 13.5h6"/>)";
// The plus is two strokes of 6 units that cross at 19,11, to the right of the figure.
const char *const kKisiArti = R"(<circle cx="9" cy="8" r="4"/><path d="M2 21c0-3.9 3.1-7 7-7s7 3.1 7 7"/>)"
                              R"(<path d="M19 8v6M16 11h6"/>)";
// The break falls inside a move command: "M16 " and "3v4" must keep their blank, or the pen would
// go to 163.
const char *const kTakvim = R"(<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M3 10h18M8 3v4M16 )"
                            R"(3v4"/><rect x="7" y="13" width="3" height="3" rx=".5"/><rect x="14" y="16" )"
                            R"(width="3" height="3" rx=".5"/>)";
const char *const kKart = R"(<rect x="2" y="5" width="20" height="14" rx="2"/><path d="M2 10h20M6 15h4"/>)";
// Shared by two modules, "faturalar" and "teklifler", so a change here shows in both.
const char *const kBelge = R"(<path d="M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8z"/>)"
                           R"(<path d="M14 3v5h5M9 13h6M9 17h6M9 9h2"/>)";
// Two text lines of 10 units and a last one of 6. The blank after "M7" at the break separates x
// from y.
const char *const kSatirliKart = R"(<rect x="3" y="4" width="18" height="16" rx="2"/><path d="M7 9h10M7 )"
                                 R"(12.5h10M7 16h6"/>)";
const char *const kFincan = R"(<path d="M4 10h12v5a5 5 0 0 1-5 5H9a5 5 0 0 1-5-5z"/><path d="M16 11h1.5a2.5 )"
                            R"(2.5 0 0 1 0 5H16"/><path d="M8 3c-.8 1 .8 2 0 3M12 3c-.8 1 .8 2 0 3"/>)";
// The handle is a half circle of radius 3, from x 9 to x 15, with a straight stroke down on both
// sides.
const char *const kAlisverisCantasi = R"(<path d="M5 7h14l-1 13a1 1 0 0 1-1 1H7a1 1 0 0 1-1-1z"/>)"
                                      R"(<path d="M9 10V6a3 3 0 0 1 6 0v4"/>)";
// The upper edge is a half circle of radius 7 around 12,9.5, and the inner circle has the same
// centre; moving one means moving the other.
const char *const kKonum = R"(<path d="M12 21s-7-6.2-7-11.5A7 7 0 0 1 19 9.5C19 14.8 12 21 12 21z"/>)"
                           R"(<circle cx="12" cy="9.5" r="2.5"/>)";
// The two arcs mirror each other around x 12. They differ in the sweep flag, 0 on the left and 1
// on the right, which makes both bulge outwards.
const char *const kYayin =
    R"(<circle cx="12" cy="12" r="2"/><path d="M7.5 7.5a6.4 6.4 0 0 0 0 9M16.5 7.5a6.4 )"
    R"(6.4 0 0 1 0 9"/>)";
// The last stroke is only 0.01 long. The round line ends set in cizim turn it into a dot as wide
// as the line, so with other line ends it would all but vanish.
const char *const kBaloncuk = R"(<path d="M21 12a8 8 0 0 1-11.6 7.1L4 20.5l1.4-4.6A8 8 0 1 1 21 12z"/>)"
                              R"(<path d="M12 8v4M12 15.5h.01"/>)";
const char *const kKalkan = R"(<path d="M12 3l7 3v5c0 4.5-3 8.3-7 10-4-1.7-7-5.5-7-10V6z"/><path d="M9 )"
                            R"(12l2 2 4-4"/>)";

// One sub-entry as written in the table. The last two fields have defaults, so most rows give
// three texts. The fields are filled by position: a row with a marketplace but no icon must write
// "" for the icon first. No field may be null, since modul reads through the pointers.
struct AltSatiri {
    const char *anahtar;
    const char *etiket;
    const char *rota; // empty for a separator
    const char *ikon = "";
    const char *pazaryeri = "";
};

// One module as written in the table, also filled by position. The texts are string literals and
// live as long as the program.
struct ModulSatiri {
    const char *anahtar;
    const char *etiket;
    const char *rota;
    // Must be the anahtar of a group in the list that yerlesikMenuAgaci fills; a module of a new
    // group needs a new entry there too.
    const char *grup;
    // The inner drawing only; modul passes it through cizim, so a complete svg here would end up
    // nested in another.
    const char *ikon;
    // An initializer_list does not own its rows. They live as long as the table it was written in,
    // so a ModulSatiri must not be copied out of the function that holds that table.
    std::initializer_list<AltSatiri> altlar;
};

// Turns one row into a module, with the sub-entries in the order of the row. The fields that a row
// cannot express keep their initial values: kurulumGerekli stays false and kurulumRota empty.
SunucuMenuModul modul(const ModulSatiri &satir) {
    SunucuMenuModul m;
    // The captions hold letters such as "ş" and "İ", which take two bytes each in UTF-8, so the
    // texts have to be decoded as UTF-8 and not byte by byte.
    m.anahtar = QString::fromUtf8(satir.anahtar);
    m.etiket = QString::fromUtf8(satir.etiket);
    m.rota = QString::fromUtf8(satir.rota);
    m.grup = QString::fromUtf8(satir.grup);
    // The table has no column for this: modules and sub-entries of the built-in menu are all open.
    m.acik = true;
    m.ikonSvg = cizim(satir.ikon);
    for (const AltSatiri &a : satir.altlar) {
        SunucuMenuAlt alt;
        alt.anahtar = QString::fromUtf8(a.anahtar);
        alt.etiket = QString::fromUtf8(a.etiket);
        alt.rota = QString::fromUtf8(a.rota);
        alt.acik = true;
        // An empty route is what marks a separator in the table: the row "muh-raporlar-divider"
        // with "" becomes one with the caption "Raporlar". Without the flag, rotaBul would take it
        // for the entry of an empty route.
        alt.ayrac = alt.rota.isEmpty();
        alt.ikon = QString::fromUtf8(a.ikon);
        // Tests the first character, which is the closing zero in an empty text. The optional then
        // stays unset, just as altOku leaves it for an empty "pazaryeri", so both sources mean the
        // same by a set value.
        if (*a.pazaryeri)
            alt.pazaryeri = QString::fromUtf8(a.pazaryeri);
        m.altlar.append(alt);
    }
    return m;
}

} // namespace

// Gives the whole built-in tree by value; the caller owns it and may change it freely.
SunucuMenuAgaci yerlesikMenuAgaci() {
    // Kept in the same function as the loop below, because the rows' sub-entry lists live only as
    // long as this array. Routes are compared as whole texts, query included:
    // "/takvim?event_type=payment" is "Muhasebe Takvimi" under "muhasebe", while "/takvim" is "Tam
    // Sayfa Takvim" under "takvim". A query written in another order or with one more key would
    // not match its row.
    const ModulSatiri kModuller[] = {
        {"dashboard", "Ana Sayfa", "/dashboard", "genel", kIzgara, {}},
        {"musteriler",
         "Müşteriler ve Tedarikçiler",
         "/musteriler",
         "temel",
         kIkiKisi,
         {
             {"cari-tumu", "Tümü", "/musteriler?tip=tumu"},
             {"musteri-liste", "Müşteriler", "/musteriler?tip=musteri"},
             {"tedarikci-liste", "Tedarikçiler", "/musteriler?tip=tedarikci"},
             {"musteri-yeni", "+ Yeni Müşteri/Tedarikçi", "/musteriler/yeni"},
         }},
        {"stok",
         "Stok & Depo Yönetimi",
         "/depo",
         "temel",
         kCanta,
         {
             {"depo-panel", "Depo Paneli", "/depo"},
             {"depo-urunler", "Ürünler", "/depo/urunler"},
             {"depo-hareketler", "Depo Hareketleri", "/depo/hareketler"},
             {"depo-satis-hazirlik", "Satış Hazırlık", "/depo/satis-hazirlik"},
             {"depo-doviz", "Döviz Kurları", "/depo/doviz"},
             {"depo-aktarim", "Ürün Dışa / İçe Aktar", "/depo/aktarim"},
         }},
        {"personel",
         "Personel Yönetimi",
         "/personel",
         "temel",
         kKisiArti,
         {
             {"personel-dashboard", "Personel Paneli", "/personel"},
             {"personeller", "Personeller", "/personel/personeller"},
             {"departmanlar", "Departmanlar", "/personel/departmanlar"},
             {"pozisyonlar", "Pozisyonlar", "/personel/pozisyonlar"},
             {"izin-yonetimi", "İzin Yönetimi", "/personel/izin"},
             {"mesai-takibi", "Mesai Takibi", "/personel/mesai"},
             {"avans-talepleri", "Avans Talepleri", "/personel/avans"},
             {"zimmet-yonetimi", "Zimmet Yönetimi", "/personel/zimmet"},
             {"performans-takibi", "Performans Takibi", "/personel/performans"},
             {"cihaz-ayarlar", "Cihaz Ayarları", "/personel/cihaz-ayarlar"},
         }},
        {"takvim",
         "Takvim & Hatırlatma",
         "/takvim",
         "temel",
         kTakvim,
         {
             {"takvim-anasayfa", "Tam Sayfa Takvim", "/takvim"},
             {"takvim-etkinlik", "Etkinlikler", "/takvim/etkinlikler"},
             {"takvim-hatr", "Hatırlatıcılar", "/takvim/hatirlaticilar"},
             {"takvim-ozel", "Özel Günler", "/takvim/ozel-gunler"},
             {"takvim-bildirim", "Bildirim Geçmişi", "/takvim/bildirim-gecmisi"},
             {"takvim-ayarlar", "Ayarlar", "/takvim/ayarlar"},
         }},
        {"muhasebe",
         "Muhasebe & Finans",
         "/muhasebe",
         "temel",
         kKart,
         {
             {"rapor-genel", "Genel Bakış", "/raporlar"},
             {"muh-kasa-banka", "Kasa & Banka", "/kasa-banka"},
             {"muh-masraflar", "Masraflar", "/masraflar"},
             {"muh-cek-senet", "Çek & Senet", "/cek-senet"},
             {"muh-takvim", "Muhasebe Takvimi", "/takvim?event_type=payment"},
             {"muh-beyannameler", "Beyannameler", "/muhasebe/beyannameler"},
             {"muh-acilis-devir", "Vergi Ayarları - Açılış / Devir Bakiyeleri",
              "/muhasebe/vergiler/acilis-devir"},
             {"muh-raporlar-divider", "Raporlar", ""},
             {"muh-rapor-kdv", "KDV Analizi", "/raporlar/kdv"},
             {"muh-rapor-vergi", "Vergi Tahmini", "/raporlar/vergi"},
             {"muh-rapor-nakit", "Nakit Akışı", "/raporlar/nakit-akis"},
             {"muh-rapor-vade", "Vade & Risk Analizi", "/raporlar/vade-analizi"},
             {"muh-rapor-pazaryeri", "Pazaryeri Giderleri", "/raporlar/pazaryeri-giderleri"},
             {"muh-rapor-finans", "Finans Analizi", "/raporlar/finans"},
         }},
        {"faturalar",
         "Faturalar",
         "/faturalar",
         "mvp",
         kBelge,
         {
             {"fatura-yonetimi", "Fatura Yönetimi", "/faturalar"},
             {"fatura-giden", "Giden Faturalar", "/faturalar/giden"},
             {"fatura-gelen", "Gelen Faturalar", "/faturalar/gelen"},
             {"fatura-yeni", "Fatura Oluştur", "/faturalar/olustur"},
             {"fatura-satis-kuyrugu", "Satış Kuyruğu", "/faturalar/satis-kuyrugu"},
         }},
        {"kasa_satis",
         "Zelpa Market",
         "/kasa-satis",
         "mvp",
         kSatirliKart,
         {
             {"ks-urun-yonetimi", "Kasa Ürün Yönetimi", "/kasa-satis/urun-yonetimi"},
             {"ks-favori-yonetimi", "Favori Ürünler", "/kasa-satis/favori-yonetimi"},
             {"ks-history", "Satış Geçmişi", "/kasa-satis/history"},
             {"ks-manager-stats", "Zelpa Market İstatistik", "/kasa-satis/yonetici-istatistik"},
             {"ks-day-end", "Gün Sonu", "/kasa-satis/day-end"},
             {"ks-divider-ayarlar", "Ayarlar", ""},
             {"ks-barkod-ayarlar", "Barkod Stil Ayarları", "/kasa-satis/ayarlar/barkod"},
             {"ks-fis-ayarlar", "Kasa Fiş Ayarları", "/kasa-satis/ayarlar/fis"},
         }},
        {"zelpa_kafem",
         "Zelpa Kafe",
         "/zelpa-kafem",
         "mvp",
         kFincan,
         {
             {"zk-dashboard", "Kafe Kasası", "/zelpa-kafem"},
             {"zk-waiter", "Garson Paneli", "/zelpa-kafem/garson"},
             {"zk-kitchen", "Mutfak / Bar", "/zelpa-kafem/mutfak"},
             {"zk-reservations", "Rezervasyonlar", "/zelpa-kafem/rezervasyonlar"},
             {"zk-reports", "Raporlar", "/zelpa-kafem/raporlar"},
             {"zk-menu", "Menü Yönetimi", "/zelpa-kafem/menu"},
             {"zk-qr", "QR Menü Ayarları", "/zelpa-kafem/qr-ayarlar"},
         }},
        {"teklifler",
         "Zelpa Teklif",
         "/teklif/teklifler",
         "mvp",
         kBelge,
         {
             {"teklif-menu-teklifler", "Teklifler", "/teklif/teklifler"},
             {"teklif-menu-sablonlar", "Belge Şablonları", "/teklif/sablonlar"},
             {"teklif-menu-sozlesmeler", "Sözleşmeler", "/teklif/sozlesmeler"},
             {"teklif-menu-madde-kutuphanesi", "Madde Kütüphanesi", "/teklif/madde-kutuphanesi"},
             {"teklif-menu-gonderimler", "Gönderim Geçmişi", "/teklif/gonderimler"},
             {"teklif-menu-katalog", "Ürün Kataloğu", "/teklif/katalog"},
             {"teklif-menu-banka-bilgileri", "Banka Bilgileri", "/teklif/banka_bilgileri"},
             {"teklif-menu-odeme-plani", "Teklif Tanımları", "/teklif/odeme_plani"},
             {"teklif-menu-firma-banner", "Firma Banner", "/teklif/firma_banner"},
             {"teklif-menu-raporlar-performans", "Raporlar & Performans", "/teklif/raporlar"},
         }},
        {"eticaret",
         "E-Ticaret",
         "/eticaret",
         "mvp",
         kAlisverisCantasi,
         {
             {"et-dashboard", "Genel Bakış", "/eticaret"},
             {"et-kar-panosu", "Kâr Panosu", "/eticaret/kar-panosu"},
             {"et-urun-yonetimi", "E-Ticaret SSY", "/eticaret/ssy"},
             {"et-toplu-fiyat", "Toplu Fiyat Yönetimi", "/eticaret/toplu-fiyat"},
             {"et-xml-guncelle", "Ürünleri XML / Excel ile Güncelle", "/depo/xml-guncelle"},
             {"et-kat-marka", "Kategori & Marka", "/eticaret/kategori-marka"},
             {"__divider__kargo", "Kargo", ""},
             {"et-geliver", "Geliver", "/geliver", "bi-truck"},
             {"et-kargo-yonetimi", "Kargo Yönetimi", "/kargo-yonetimi", "bi-truck"},
             {"et-paketleme", "Kargo Paketleme", "/paketleme", "bi-box-seam"},
             {"et-siparis-kontrol", "Sipariş Kontrol", "/siparis-kontrol", "bi-shield-exclamation"},
             {"et-kargo-etiket", "Kargo Etiketi", "/kargo-etiket", "bi-upc-scan"},
             {"__divider__pazaryerleri", "Pazaryerleri", ""},
             {"et-trendyol", "Trendyol", "/trendyol", "", "trendyol"},
             {"et-hepsiburada", "Hepsiburada", "/hepsiburada", "", "hepsiburada"},
             {"et-n11", "n11", "/n11", "", "n11"},
             {"et-pttavm", "PTT AVM", "/pttavm", "", "pttavm"},
             {"et-trendruum", "Trendruum", "/trendruum", "", "trendruum"},
             {"et-pazarama", "Pazarama", "/pazarama", "", "pazarama"},
             {"et-idefix", "idefix", "/idefix", "", "idefix"},
             {"et-shopier", "Shopier", "/shopier", "", "shopier"},
         }},
        {"dijital_operasyonlar",
         "Dijital Operasyonlar",
         "/dijital-operasyonlar",
         "operasyon",
         kKonum,
         {
             {"do-genel-bakis", "Genel Bakış", "/dijital-operasyonlar"},
             {"do-musteriler", "Müşteri Operasyonları", "/dijital-operasyonlar/musteriler"},
             {"do-planlayici", "Sosyal Medya Planlayıcı", "/dijital-operasyonlar/planlayici"},
             {"do-takvim", "İçerik Takvimi", "/dijital-operasyonlar/takvim"},
             {"do-gorevler", "Görevler", "/dijital-operasyonlar/gorevler"},
             {"do-odeme", "Ödeme ve Tahsilat Takibi", "/dijital-operasyonlar/odemeler"},
             {"do-raporlar", "Raporlar", "/dijital-operasyonlar/raporlar"},
             {"do-hesaplar", "Gönderi Hazırla", "/dijital-operasyonlar/gonderi-hazirla"},
             {"do-sosyal-hesaplar", "Sosyal Hesaplar", "/dijital-operasyonlar/sosyal-hesaplar"},
             {"do-dosyalar", "Dosya Arşivi", "/dijital-operasyonlar/dosyalar"},
             {"do-paketler", "Anlaşmalar", "/dijital-operasyonlar/paketler"},
             {"do-reklamlar", "Reklam Yönetimi", "/dijital-operasyonlar/reklamlar"},
         }},
        {"ayarlar",
         "Ayarlar",
         "/ayarlar/tanimlar",
         "hesap",
         kYayin,
         {
             {"ayar-tanimlar", "Tanımlar", "/ayarlar/tanimlar"},
             {"ayar-firma-bilgileri", "Firma Bilgileri", "/ayarlar/firma-bilgileri"},
             {"ayar-efatura", "E-Fatura Ayarları", "/ayarlar/e-fatura"},
             {"ayar-eticaret", "E-Ticaret Ayarları", "/ayarlar/e-ticaret"},
             {"ayar-kullanici-divider", "Kullanıcılar ve İzinler", ""},
             {"ayar-kullanicilar", "Kullanıcılar", "/ayarlar/kullanicilar"},
             {"ayar-roller", "Kullanıcı Grupları", "/ayarlar/roller"},
             {"ayar-web-servis", "Web Servis Kullanıcıları", "/ayarlar/web-servis-kullanicilari"},
             {"ayar-is-ortaklari", "İş Ortakları", "/ayarlar/is-ortaklari"},
             {"ayar-bagli-cihazlar", "Bağlı Cihazlar", "/ayarlar/bagli-cihazlar"},
             {"ayar-yapay-zeka", "Yapay Zekâ Entegrasyonları", "/ayarlar/yapay-zeka"},
         }},
        {"geri_bildirim", "Geri Bildirim", "/geri-bildirim", "hesap", kBaloncuk, {}},
        {"moderasyon", "Moderasyon", "/moderasyon", "hesap", kKalkan, {}},
    };

    // surum and both company texts stay empty here. The support entry keeps the defaults of its
    // type: "/destek", "Destek Merkezi" and no unread replies.
    SunucuMenuAgaci agac;
    // The first text is the key that the module rows name as their grup, the second is the
    // caption. The groups stand in the order in which the table first uses them, and the modules
    // of one group stand together there; a new row should keep to both.
    agac.gruplar = {
        {QStringLiteral("genel"), QStringLiteral("Genel")},
        {QStringLiteral("temel"), QStringLiteral("Temel Modüller")},
        {QStringLiteral("mvp"), QStringLiteral("Modüller")},
        {QStringLiteral("operasyon"), QStringLiteral("Operasyon")},
        {QStringLiteral("hesap"), QStringLiteral("Hesap")},
    };
    // Appends in table order, so moving a row in the table moves the module in the tree.
    for (const ModulSatiri &satir : kModuller)
        agac.moduller.append(modul(satir));
    return agac;
}

} // namespace tarvix
